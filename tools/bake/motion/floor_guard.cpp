#include "bake/motion/floor_guard.h"

#include <algorithm>
#include <array>

#include "bake/geometry/shaping.h"

namespace bake {
namespace {

/// The parts that can be raised on their own. Thighs, knees and paws come four in a row, in the order of the legs.
enum Part {
  kChest,
  kWaist,
  kRump,
  kHead,
  kLeftEar,
  kRightEar,
  kTail,
  kFirstThigh,
  kFirstKnee = kFirstThigh + 4,
  kFirstPaw = kFirstKnee + 4,
  kPartCount = kFirstPaw + 4
};

int PartOf(Bone bone) {
  for (const Leg leg : kLegs) {
    const int joint = Index(bone) - Index(UpperBone(leg));
    if (joint == 0) return kFirstThigh + Index(leg);
    if (joint == 1) return kFirstKnee + Index(leg);
    if (joint == 2 || joint == 3) return kFirstPaw + Index(leg);
  }
  if (bone == Bone::Spine1 || bone == Bone::Belly) return kWaist;
  if (bone <= Bone::Spine || bone == Bone::Tail1) return kRump;
  if (bone <= Bone::Neck) return kChest;
  if (LeftTwin(bone) == Bone::LeftEar || LeftTwin(bone) == Bone::LeftEarTip) {
    return bone == LeftTwin(bone) ? kLeftEar : kRightEar;
  }
  return bone >= Bone::Tail2 && bone <= Bone::Tail6 ? kTail : kHead;
}

/// `figure` with the tail turned further by `turns`, as an additive layer turns it.
Figure WithTailTurned(const Figure& figure, const std::array<Quat, kTailBones>& turns) {
  Figure turned = figure;
  for (int i = 0; i < kTailBones; ++i) {
    const Bone bone = Bone::Tail1 + i;
    const Bone parent = ParentOf(bone);
    const Quat toParent = glm::conjugate(figure.Rotation(parent));
    turned.Rotation(bone) = turned.Rotation(parent) * (toParent * figure.Rotation(bone)) * turns[i];
    turned.At(bone) = turned.At(parent) + turned.Rotation(parent) * (toParent * (figure.At(bone) - figure.At(parent)));
  }
  return turned;
}

}  // namespace

Vec3 Skinned(const SkinPoint& point, const Skeleton& rest, const Figure& figure) {
  // Dual quaternions, as the renderer blends them.
  Quat real(0, 0, 0, 0);
  Quat dual(0, 0, 0, 0);
  for (int i = 0; i < 4; ++i) {
    const Bone bone = point.binding.bones[i];
    const Quat rotation = figure.Rotation(bone);
    const float weight = glm::dot(real, rotation) < 0 ? -point.binding.weights[i] : point.binding.weights[i];
    real += rotation * weight;
    dual += Quat(0, figure.At(bone) - rotation * rest.At(bone)) * rotation * weight;
  }
  const Quat shift = dual * glm::conjugate(real) / glm::dot(real, real);
  return glm::normalize(real) * point.position + Vec3(shift.x, shift.y, shift.z);
}

FloorGuard::FloorGuard(const Rig& rig, const CoarseSkin& skin) : _rig(rig), _skin(skin) {
  for (const SkinPoint& point : skin.points) _parts.push_back(PartOf(point.binding.bones[0]));

  // The hardest wag of the tail layer ("Add_TailWagHard"): it lifts the tail a little and sweeps it 44 degrees to
  // either side. Whatever the posture, the tail, still or wagging, has to leave it that much room above the floor.
  constexpr float kLayerLift = 6;
  constexpr float kLayerSweep = 44;
  const Figure atEase = _rig.Solve({});
  _tailLayerTurns.emplace_back().fill(Quat());
  for (const float share : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
    Controls wagging;
    wagging[Control::TailLift] = kLayerLift;
    wagging[Control::TailSide] = kLayerSweep * share;
    const Figure wagged = _rig.Solve(wagging);
    std::array<Quat, kTailBones>& turns = _tailLayerTurns.emplace_back();
    for (int i = 0; i < kTailBones; ++i) {
      const Bone bone = Bone::Tail1 + i;
      const Bone parent = ParentOf(bone);
      const Quat before = glm::conjugate(atEase.Rotation(parent)) * atEase.Rotation(bone);
      const Quat after = glm::conjugate(wagged.Rotation(parent)) * wagged.Rotation(bone);
      turns[i] = glm::normalize(glm::conjugate(before) * after);
    }
  }
}

Figure FloorGuard::Solve(const Controls& pose, Corrections corrections) const {
  constexpr int kRounds = 12;
  constexpr float kTolerance = 0.0005f;
  constexpr float kDeepestGive = 0.022f;
  constexpr float kNearFloor = 0.04f;
  const Skeleton& rest = _rig.Bones();
  // A wagging tail is held off the floor.
  const float tailClearance = 0.016f * Ramp(4, 18, std::abs(pose[Control::Wag]));

  Figure figure = _rig.Solve(pose, corrections);
  for (int round = 0; round < kRounds; ++round) {
    // Each point's main bone tells roughly where it is; only those near the floor are worth skinning.
    std::array<engine::Vec4, kBoneCount> heights;
    for (int bone = 0; bone < kBoneCount; ++bone) {
      const Vec3 up = glm::conjugate(figure.rotations[bone]) * kAxisY;
      heights[bone] = {up, figure.positions[bone].y - glm::dot(up, rest.joints[bone])};
    }
    std::array<Vec3, kPartCount> lowest{};
    for (size_t i = 0; i < _parts.size(); ++i) {
      const SkinPoint& point = _skin.points[i];
      if (_parts[i] == kTail) continue;
      if (glm::dot(heights[Index(point.binding.bones[0])], engine::Vec4(point.position, 1)) > kNearFloor) continue;
      const Vec3 at = Skinned(point, rest, figure);
      if (at.y < lowest[_parts[i]].y) lowest[_parts[i]] = at;
    }
    for (const std::array<Quat, kTailBones>& turns : _tailLayerTurns) {
      const Figure wagged = WithTailTurned(figure, turns);
      for (size_t i = 0; i < _parts.size(); ++i) {
        if (_parts[i] != kTail) continue;
        const SkinPoint& point = _skin.points[i];
        Vec3 at = Skinned(point, rest, wagged);
        if (point.binding.bones[0] >= Bone::Tail4) at.y -= tailClearance;
        if (at.y < lowest[kTail].y) lowest[kTail] = at;
      }
    }
    if (std::ranges::all_of(lowest, [](Vec3 at) { return at.y > -kTolerance; })) break;

    // What hangs from the trunk is raised only by what the trunk's own rise leaves over.
    const bool mayGive = round < kRounds / 2;
    float chest = -std::min(lowest[kChest].y, lowest[kWaist].y);
    float rump = -std::min(lowest[kRump].y, lowest[kWaist].y);
    for (const Leg leg : kLegs) {
      float& girdle = IsFore(leg) ? chest : rump;
      float& lift = corrections.thighLifts[Index(leg)];
      const float depth = -lowest[kFirstThigh + Index(leg)].y;
      const float give = mayGive ? std::clamp(depth - girdle, 0.0f, kDeepestGive - lift) : 0;
      lift = std::min(lift + give, kDeepestGive);
      corrections.kneeLifts[Index(leg)] += give;
      girdle = std::max(girdle, depth - give);
    }
    corrections.foreLift += chest;
    corrections.hindLift += rump;
    float head = std::max(-lowest[kHead].y, chest);
    for (const int side : {0, 1}) {
      const float depth = -lowest[kLeftEar + side].y;
      const float give = mayGive ? std::max(depth - head, 0.0f) : 0;
      corrections.earLifts[side] += give;
      head = std::max(head, depth - give);
    }
    corrections.headLift += head - chest;
    const Vec3 lever = glm::cross(lowest[kTail] - figure.At(Bone::Tail1), kAxisY);
    corrections.tailRaise += lever * std::max(-lowest[kTail].y - rump, 0.0f) / (glm::dot(lever, lever) + 1e-3f);
    for (const Leg leg : kLegs) {
      const float girdle = IsFore(leg) ? chest : rump;
      const float knee = std::max(-lowest[kFirstKnee + Index(leg)].y - girdle, 0.0f);
      const float paw = -lowest[kFirstPaw + Index(leg)].y - girdle * pose(leg, Paw::Carry);
      corrections.kneeLifts[Index(leg)] += knee;
      // A forearm that still sinks in after its elbow has risen does so near the wrist.
      corrections.paws[Index(leg)].y += std::max(paw, round < kRounds / 3 ? 0 : knee);
    }
    figure = _rig.Solve(pose, corrections);
  }
  return figure;
}

}  // namespace bake
