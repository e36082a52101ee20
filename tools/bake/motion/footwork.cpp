#include "bake/motion/footwork.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bake/geometry/shaping.h"

namespace bake {
namespace {

/// Frames in a row, both ends included, in which a paw is down.
struct Stay {
  int first = 0;
  int last = 0;
};

std::vector<Stay> FindStays(std::span<const Controls> frames, Leg leg) {
  std::vector<Stay> stays;
  for (int frame = 0; frame < std::ssize(frames); ++frame) {
    if (!IsPlanted(frames[frame], leg)) continue;
    if (stays.empty() || stays.back().last < frame - 1) stays.push_back({frame, frame});
    stays.back().last = frame;
  }
  return stays;
}

/// How a paw must be shifted (xyz) and turned (w) in each frame.
using Offsets = std::vector<Vec4>;

void Pin(const Rig& rig, std::span<const Controls> frames, Leg leg, Stay stay, Offsets& offsets) {
  const int end = static_cast<int>(frames.size()) - 1;
  const int twiceAnchor = stay.first == 0 ? 0 : stay.last == end ? 2 * end : stay.first + stay.last;
  const Controls anchor = Mix(frames[twiceAnchor / 2], frames[(twiceAnchor + 1) / 2], 0.5f);
  const Vec3 spot = Placement(anchor).ToWorld(rig.PawOnGround(anchor, leg));
  // The pinning reaches one frame into the air on each side, as the paw leaves and lands between two frames.
  for (int frame = std::max(stay.first - 1, 0); frame <= std::min(stay.last + 1, end); ++frame) {
    const Controls& pose = frames[frame];
    Vec3 shift = Placement(pose).ToLocal(spot) - rig.PawOnGround(pose, leg);
    shift.y = 0;
    offsets[frame] = Vec4(shift, anchor[Control::Turn] - pose[Control::Turn]);
  }
}

/// Fills the frames between `from` and `to` so that the paw leaves and lands at the speed of the ground.
void Carry(int from, int to, float frameSeconds, Offsets& offsets) {
  constexpr float kLongestFollowSeconds = 0.15f;
  const int end = static_cast<int>(offsets.size()) - 1;
  const Vec4 leaving = from > 0 ? offsets[from] - offsets[from - 1] : Vec4(0);
  const Vec4 landing = to < end ? offsets[to + 1] - offsets[to] : Vec4(0);
  const float follow = std::min(static_cast<float>(to - from) / 2, kLongestFollowSeconds / frameSeconds);
  const auto fading = [&](int frames) {
    const float rest = std::max(1 - static_cast<float>(frames) / follow, 0.0f);
    return static_cast<float>(frames) * rest * rest;
  };
  for (int frame = from + 1; frame < to; ++frame) {
    const float share = Ramp(static_cast<float>(from), static_cast<float>(to), static_cast<float>(frame));
    offsets[frame] =
        glm::mix(offsets[from], offsets[to], share) + leaving * fading(frame - from) - landing * fading(to - frame);
  }
}

/// Raises a paw that is on its way from or to its spot, so that it never scuffs along the ground.
void KeepClear(const Rig& rig, std::span<const Controls> frames, Leg leg, int planted, int direction,
               float frameSeconds, std::span<Corrections> corrections) {
  constexpr float kSeconds = 0.3f;
  constexpr float kLiftPerDistance = 0.5f;
  constexpr float kClearance = 0.008f;
  const auto pawAt = [&](int frame) { return rig.Solve(frames[frame], corrections[frame]).At(PawBone(leg)); };
  const Vec3 spot = Placement(frames[planted]).ToWorld(pawAt(planted));
  for (int frame = planted + direction; frame >= 0 && frame < std::ssize(frames); frame += direction) {
    const float seconds = static_cast<float>(std::abs(frame - planted)) * frameSeconds;
    if (seconds > kSeconds || IsPlanted(frames[frame], leg) || frames[frame](leg, Paw::Skid) > 0) return;
    const Vec3 paw = pawAt(frame);
    const float distance = glm::length(engine::Flat(Placement(frames[frame]).ToWorld(paw) - spot));
    const float lowest = rig.Bones().At(PawBone(leg)).y + std::min(distance * kLiftPerDistance, kClearance);
    corrections[frame].paws[Index(leg)].y += std::max(lowest - paw.y, 0.0f) * Ramp(kSeconds, kSeconds / 2, seconds);
  }
}

}  // namespace

Placement::Placement(const Controls& pose)
    : position(pose.Triple(Control::TravelX) * kMetresPerCentimetre),
      rotation(Turn(pose[Control::Slope], pose[Control::Turn])) {}

void SwingLegs(Controls& pose) {
  if (pose[Control::StepLift] <= 0) return;
  for (const Leg leg : kLegs) {
    const float beat = glm::fract(pose[Control::StepCycle] - pose[Control::FirstBeat + Index(leg)]);
    const float swing = beat / (1 - pose[Control::StepDuty]);
    if (swing >= 1) continue;
    const float arc = std::sin(swing * glm::pi<float>());
    // The paw folds early in its swing and reaches out flat for the landing.
    const float fold = arc * (1.3f - swing) * pose[Control::StepCurl];
    pose(leg, Paw::Up) += pose[Control::StepLift] * arc * (IsFore(leg) ? 1.0f : 0.8f);
    pose(leg, Paw::Ankle) += fold * (IsFore(leg) ? 1.0f : 0.35f);
    pose(leg, Paw::Toes) += fold * (IsFore(leg) ? 1.1f : 0.8f);
  }
}

void PlantPaws(const Rig& rig, std::span<const Controls> frames, float frameSeconds,
               std::span<Corrections> corrections) {
  const int end = static_cast<int>(frames.size()) - 1;
  for (const Leg leg : kLegs) {
    Offsets offsets(frames.size(), Vec4(0));
    const std::vector<Stay> stays = FindStays(frames, leg);
    for (const Stay stay : stays) Pin(rig, frames, leg, stay, offsets);

    int lifted = 0;
    for (const Stay stay : stays) {
      if (stay.first > 0) Carry(lifted, stay.first - 1, frameSeconds, offsets);
      lifted = std::min(stay.last + 1, end);
    }
    Carry(lifted, end, frameSeconds, offsets);

    for (int frame = 0; frame <= end; ++frame) {
      corrections[frame].paws[Index(leg)] = Vec3(offsets[frame]);
      corrections[frame].pawYaws[Index(leg)] = offsets[frame].w;
    }
    for (const Stay stay : stays) {
      KeepClear(rig, frames, leg, stay.first, -1, frameSeconds, corrections);
      KeepClear(rig, frames, leg, stay.last, 1, frameSeconds, corrections);
    }
  }
}

}  // namespace bake
