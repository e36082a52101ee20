/*
 * Turns a take, which is a list of control poses, into an engine clip of bone tracks for one
 * breed. Perform adds the shared rhythms, has Act solve a figure for each frame, then cuts the
 * figures into tracks and reads root motion and footfalls from the controls. A loop is solved as
 * the middle of three laps, so that planting and follow-through have frames on both sides to work
 * with. An additive take skips those corrections and is stored as differences from the pose at
 * ease. The rhythms must go in before Act, which solves the frames as it finds them.
 */
#include "bake/motion/performer.h"

#include <algorithm>
#include <cmath>

#include "bake/geometry/shaping.h"
#include "bake/motion/follow_through.h"
#include "bake/motion/footwork.h"

namespace bake {
namespace {

/// Adds the rhythms that every clip shares. Each fits a whole number of times, so clips join without a jump.
void AddRhythms(Take& take) {
  constexpr float kBreathHertz = 0.55f;
  constexpr float kPantHertz = 3.0f;
  constexpr float kWagHertz = 3.2f;
  for (int frame = 0; frame <= take.Intervals(); ++frame) {
    // In a clip of 2 seconds, breath gets round(1.1) = 1 cycle and the wag round(6.4) = 6. A clip
    // under about 0.9 seconds has no room for half a breath, so it gets none.
    const auto rhythm = [&](float hertz) {
      return std::sin(glm::two_pi<float>() * std::round(hertz * take.length) * take.Progress(frame));
    };
    Controls& pose = take.frames[frame];
    // An additive take leaves breath out, as the clip that it is added to can bring its own.
    const float breath = take.additive ? 0 : rhythm(kBreathHertz);
    const float pant = pose[Control::Pant] * rhythm(kPantHertz);
    const float wag = pose[Control::Wag] * rhythm(kWagHertz);
    pose[Control::Breath] += breath + pant;
    pose[Control::Neck] += 0.9f * (pant - breath);
    pose[Control::Jaw] += 0.12f * pant;
    pose[Control::TongueOut] += 0.12f * pant;
    pose[Control::TailSide] += wag;
    // A puppy wags with its whole hind end.
    if (!take.additive) pose[Control::SpineSide] += 0.14f * wag;
    SwingLegs(pose);
  }
}

/// Three laps of a loop, each going on from where the last one ended. The middle one has a past and a future.
std::vector<Controls> ThreeLaps(const Take& take) {
  std::vector<Controls> laps = take.frames;
  for (int lap = 1; lap < 3; ++lap) {
    // This is a copy because emplace_back may move the vector's storage.
    const Controls start = laps.back();
    // Frame 0 is left out, since the lap before ended on that pose. With 30 intervals this makes
    // 31 + 30 + 30 = 91 poses, and the middle lap runs from 30 to 60.
    for (int frame = 1; frame <= take.Intervals(); ++frame) {
      Controls& pose = laps.emplace_back(take.frames[frame]);
      // Travel is turned by the heading reached so far: after a lap that ends 90 degrees round,
      // the next one's way forward points sideways. Controls other than travel and turn repeat
      // unchanged.
      const Vec3 travel =
          start.Triple(Control::TravelX) + Turn(0, start[Control::Turn]) * pose.Triple(Control::TravelX);
      for (int axis = 0; axis < 3; ++axis) pose[Control::TravelX + axis] = travel[axis];
      pose[Control::Turn] += start[Control::Turn];
    }
  }
  return laps;
}

/// The game measures where to look against the line from Spine3 to Spine4, and adds the turn to the clip's. So that
/// line follows the clip's own head, lowered by the angle that the game adds.
void AimSightLine(const Skeleton& rest, Figure& figure) {
  constexpr float kSightDipDegrees = 5;
  const Vec3 sight = figure.Rotation(Bone::Head) * Turn(kSightDipDegrees) * kAxisZ;
  // Only this joint moves. The bones that hang from it keep their places in the figure, because
  // LocalOf works out their offsets afterwards.
  figure.At(Bone::Spine4) = figure.At(Bone::Spine3) + sight * glm::length(rest.LocalPosition(Bone::Spine4));
}

struct LocalTransform {
  Vec3 position;
  Quat rotation;
};

LocalTransform LocalOf(const Figure& figure, Bone bone) {
  if (bone == Bone::RootBone) return {figure.At(bone), figure.Rotation(bone)};
  const Bone parent = ParentOf(bone);
  // The conjugate serves as the inverse, which holds only for rotations of unit length.
  const Quat toParent = glm::conjugate(figure.Rotation(parent));
  return {toParent * (figure.At(bone) - figure.At(parent)), glm::normalize(toParent * figure.Rotation(bone))};
}

/// Shrinks a channel that never changes to one sample, and to none if it stays at `resting`.
template <typename Value>
void Trim(std::vector<Value>& samples, Value resting, float tolerance) {
  const auto staysAt = [&](Value value) {
    return std::ranges::all_of(samples, [&](Value sample) { return glm::length(sample - value) < tolerance; });
  };
  // Rest is tested first, or a channel at rest would keep one needless sample. An empty list
  // passes this test too, so front() below always has a sample.
  if (staysAt(resting)) {
    samples.clear();
  } else if (staysAt(samples.front())) {
    samples.resize(1);
  }
}

/// With `reference`, the track holds differences from it.
engine::BoneTrack TrackOf(Bone bone, std::span<const Figure> figures, const Skeleton& rest, const Figure* reference) {
  constexpr float kPositionTolerance = 2e-5f;
  // The difference between two quaternions is about half the angle between them in radians, so
  // this allows some 0.02 degrees.
  constexpr float kRotationTolerance = 2e-4f;
  const LocalTransform base = reference ? LocalOf(*reference, bone) : LocalTransform{Vec3(0), Quat()};
  engine::BoneTrack track;
  track.bone = BoneName(bone);
  for (const Figure& figure : figures) {
    const LocalTransform local = LocalOf(figure, bone);
    const Quat rotation = glm::conjugate(base.rotation) * local.rotation;
    const Quat before = track.rotations.empty() ? Quat() : track.rotations.back();
    track.positions.push_back(local.position - base.position);
    // A quaternion and its negative are the same turn, but Trim would see them as far apart. So
    // each sample takes the sign nearer to the one before, and the first takes the sign nearer to
    // no rotation.
    track.rotations.push_back(glm::dot(before, rotation) < 0 ? -rotation : rotation);
  }
  Trim(track.positions, reference ? Vec3(0) : rest.LocalPosition(bone), kPositionTolerance);
  Trim(track.rotations, Quat(), kRotationTolerance);
  return track;
}

// Positions count from the first frame, while yaw is the control's own value. An empty list stands
// for a take that stays put.
std::vector<engine::RootSample> RootOf(const Take& take) {
  std::vector<engine::RootSample> root;
  const Placement start(take.frames.front());
  for (const Controls& pose : take.frames)
    root.push_back({Placement(pose).position - start.position, pose[Control::Turn]});
  const auto isStill = [](const engine::RootSample& sample) { return sample.position == Vec3(0) && sample.yaw == 0; };
  if (std::ranges::all_of(root, isStill)) root.clear();
  return root;
}

/// Sounds a step whenever the gait sets a paw down.
void AddFootfalls(const Take& take, std::vector<engine::ClipEvent>& events) {
  // The order is that of Index(leg): left fore, right fore, left hind, right hind.
  constexpr std::array kNames{"LeftHand", "RightHand", "LeftFoot", "RightFoot"};
  constexpr float kRunningDuty = 0.42f;
  // Starting at 1 gives each pose one before it, so a paw that is down at the outset makes no
  // sound.
  for (int frame = 1; frame <= take.Intervals(); ++frame) {
    const Controls& pose = take.frames[frame];
    if (pose[Control::StepLift] <= 0) continue;
    for (const Leg leg : kLegs) {
      if (!IsPlanted(pose, leg) || IsPlanted(take.frames[frame - 1], leg)) continue;
      // The paw lands somewhere between two frames, so the step sounds halfway: for frame 7, at
      // 6.5 intervals.
      events.push_back({(static_cast<float>(frame) - 0.5f) * take.FrameSeconds(),
                        pose[Control::StepDuty] < kRunningDuty ? "RunStep" : "FootStep", kNames[Index(leg)],
                        std::string(kEventReceiver)});
    }
  }
  std::ranges::stable_sort(events, {}, &engine::ClipEvent::time);
}

}  // namespace

// The rig is built from the member, as the argument has been moved from by then. That relies on
// the header declaring _skin before _rig, and both before _guard.
Performer::Performer(const Skeleton& skeleton, CoarseSkin skin)
    : _skin(std::move(skin)), _rig(skeleton, _skin), _guard(_rig, _skin) {}

std::vector<Figure> Performer::Act(const Take& take) const {
  std::vector<Figure> figures;
  if (take.additive) {
    for (const Controls& pose : take.frames) figures.push_back(_rig.Solve(pose));
    return figures;
  }

  const std::vector<Controls> frames = take.loop ? ThreeLaps(take) : take.frames;
  std::vector<Corrections> corrections(frames.size());
  PlantPaws(_rig, frames, take.FrameSeconds(), corrections);
  FollowThrough(_rig, frames, take.FrameSeconds(), corrections);

  const int first = take.loop ? take.Intervals() : 0;
  for (int frame = first; frame <= first + take.Intervals(); ++frame) {
    Figure& figure = figures.emplace_back(_guard.Solve(frames[frame], corrections[frame]));
    AimSightLine(_rig.Bones(), figure);
    // The slope comes last, so that the guard and the sight line work on level ground.
    const Quat slope = Turn(frames[frame][Control::Slope]);
    for (Vec3& position : figure.positions) position = slope * position;
    for (Quat& rotation : figure.rotations) rotation = slope * rotation;
  }
  // The two ends of the lap may differ slightly after the corrections, so the last frame is made
  // equal to the first. No travel is lost, as the rig leaves it out of the figure and RootOf reads
  // it from the take.
  if (take.loop) figures.back() = figures.front();
  return figures;
}

engine::Clip Performer::Perform(Take take) const {
  AddRhythms(take);
  const std::vector<Figure> figures = Act(take);
  const Figure atEase = _rig.Solve({});

  engine::Clip clip;
  clip.name = take.name;
  clip.length = take.length;
  clip.loop = take.loop;
  for (int bone = 0; bone < kBoneCount; ++bone) {
    engine::BoneTrack track =
        TrackOf(static_cast<Bone>(bone), figures, _rig.Bones(), take.additive ? &atEase : nullptr);
    if (!track.positions.empty() || !track.rotations.empty()) clip.bones.push_back(std::move(track));
  }
  // The file format has no room for a clip without any channel.
  if (clip.bones.empty()) clip.bones.push_back({.bone = std::string(BoneName(Bone::RootBone)), .rotations = {Quat()}});
  clip.root = RootOf(take);
  clip.events = take.events;
  AddFootfalls(take, clip.events);
  return clip;
}

engine::ClipTolerance Performer::Tolerance() const {
  constexpr float kStray = 0.0001f;
  const Skeleton& skeleton = _rig.Bones();
  std::array<float, kBoneCount> reaches{};
  float body = 0;
  for (int joint = 0; joint < kBoneCount; ++joint) {
    body = std::max(body, glm::length(skeleton.joints[joint]));
    // A joint counts for its own bone and for each one above it, so a bone's reach becomes the
    // distance to the furthest joint that it carries. At a reach of 0.2 metres, a turn of 0.0005
    // radians moves that joint by 0.0001.
    for (Bone bone = static_cast<Bone>(joint); bone != Bone::Count; bone = ParentOf(bone)) {
      float& reach = reaches[Index(bone)];
      reach = std::max(reach, glm::distance(skeleton.joints[joint], skeleton.At(bone)));
    }
  }
  engine::ClipTolerance tolerance{.distance = kStray, .body = body};
  for (int bone = 0; bone < kBoneCount; ++bone) {
    tolerance.reaches.emplace(BoneName(static_cast<Bone>(bone)), reaches[bone]);
  }
  return tolerance;
}

}  // namespace bake
