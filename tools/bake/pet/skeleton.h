#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace bake {

struct Breed;

/// Pets, their motion and their clothes are shaped in centimetres, and scaled by this when they are written.
constexpr float kMetresPerCentimetre = 0.01f;

/// The bones that every breed shares. Parents come before their children, and each right bone follows its left twin
/// at a fixed distance (see `LeftTwin`).
// clang-format off
enum class Bone {
  RootBone, Hips, Spine, Spine1, Spine2, Spine3,
  Spine4,  // moves no skin: from Spine3 to here is the way that the pet faces
  Belly, Neck, Head,
  Jaw, Tongue, Nose, Brow,
  Tail1, Tail2, Tail3, Tail4, Tail5, Tail6,

  LeftEar, LeftEarTip, LeftBrow, LeftCheek, LeftEye, LeftEyelid, LeftPupil,
  LeftArm, LeftForeArm, LeftHand, LeftHandMiddle1,  // shoulder, elbow, wrist, paw
  LeftUpLeg, LeftLeg, LeftFoot, LeftFootMiddle1,    // hip, knee, hock, paw

  RightEar, RightEarTip, RightBrow, RightCheek, RightEye, RightEyelid, RightPupil,
  RightArm, RightForeArm, RightHand, RightHandMiddle1,
  RightUpLeg, RightLeg, RightFoot, RightFootMiddle1,

  Count
};
// clang-format on

constexpr int Index(Bone bone) { return static_cast<int>(bone); }

/// The bone `steps` further along a chain: `Bone::Tail1 + 2` is `Tail3`, `Bone::LeftArm + 3` is the paw.
constexpr Bone operator+(Bone bone, int steps) { return static_cast<Bone>(Index(bone) + steps); }

constexpr int kBoneCount = Index(Bone::Count);
constexpr int kTailBones = 6;
constexpr int kBonesPerSide = Index(Bone::RightEar) - Index(Bone::LeftEar);

/// A bone on the centre line is its own twin.
constexpr Bone LeftTwin(Bone bone) { return bone >= Bone::RightEar ? bone + -kBonesPerSide : bone; }
constexpr Bone RightTwin(Bone bone) {
  return bone >= Bone::LeftEar && bone < Bone::RightEar ? bone + kBonesPerSide : bone;
}

/// The name of the bone's node in the pet's template.
std::string_view BoneName(Bone bone);

/// `Bone::Count` for the root.
Bone ParentOf(Bone bone);

/// At rest the mouth is shut. Pitching `Jaw` down by this much gives a happy pant; twice as much is a yawn.
constexpr float kPantDegrees = 16;

/// Moving `Tongue` by this much from its rest position, in metres, lays it over the lower lip.
constexpr engine::Vec3 kTongueOut{0, -0.007f, 0.03f};

/// The eyes are drawn by a shader, which follows two bones a side. Both rest at their parent's origin, and a move of
/// `kEyeControlTravel` metres is a channel's full effect.
/// - Eyelid: -y shuts the eye; +y opens it wide; +z smiles (the lower lid rises, and a shut eye arches upwards);
///   +x looks worried and -x cross, on either side.
/// - Pupil: +x looks to the pet's right, +y up.
/// The brows and cheeks move the skin: a few millimetres are enough.
constexpr float kEyeControlTravel = 0.01f;

/// A breed's rest pose: standing, facing +z, with its left at -x. Every rest rotation is the identity.
struct Skeleton {
  /// Metres from the origin on the floor, before the root is scaled by `size`.
  std::array<engine::Vec3, kBoneCount> joints{};
  /// The scale of the template's root.
  float size = 1;

  engine::Vec3 At(Bone bone) const { return joints[Index(bone)]; }
  engine::Vec3 LocalPosition(Bone bone) const;
};

Skeleton BuildSkeleton(const Breed& breed);

}  // namespace bake
