#pragma once

#include <array>

#include "bake/motion/controls.h"
#include "bake/pet/skeleton.h"
#include "bake/pet/skin.h"

namespace bake {

/// Where every bone is in one frame, in metres from the root at size 1.
struct Figure {
  std::array<engine::Vec3, kBoneCount> positions;
  std::array<engine::Quat, kBoneCount> rotations;

  engine::Vec3& At(Bone bone) { return positions[Index(bone)]; }
  engine::Vec3 At(Bone bone) const { return positions[Index(bone)]; }
  engine::Quat& Rotation(Bone bone) { return rotations[Index(bone)]; }
  engine::Quat Rotation(Bone bone) const { return rotations[Index(bone)]; }
};

/// What the later stages of the generator add to a pose, for this breed. Metres from the root, unless said otherwise.
struct Corrections {
  std::array<engine::Vec3, 4> paws{};  ///< Keep a planted paw on its spot, and out of the floor.
  std::array<float, 4> pawYaws{};      ///< Degrees.
  std::array<float, 4> thighLifts{};   ///< A thigh or shoulder that is lain on gives a little.
  std::array<float, 4> kneeLifts{};
  float foreLift = 0;
  float hindLift = 0;
  float headLift = 0;
  std::array<float, 2> earLifts{};          ///< An ear that is lain on folds away: left, right.
  std::array<engine::Vec3, 2> earSwings{};  ///< Rotation vectors in radians: left, right.
  engine::Vec3 tailSwing{0};                ///< Grows along the tail.
  engine::Vec3 tailRaise{0};                ///< Turns the whole tail.
};

/// The shoulder or hip of a leg. The elbow or knee, the wrist or hock and the paw follow it.
Bone UpperBone(Leg leg);
inline Bone PawBone(Leg leg) { return UpperBone(leg) + 3; }

/// Turns the values of the controls into the bones of one breed.
class Rig {
 public:
  Rig(const Skeleton& skeleton, const CoarseSkin& skin);

  const Skeleton& Bones() const { return _skeleton; }

  Figure Solve(const Controls& pose, const Corrections& corrections = {}) const;

  /// Where the controls put a paw that stands on the ground.
  engine::Vec3 PawOnGround(const Controls& pose, Leg leg) const;

 private:
  class Solver;

  Skeleton _skeleton;
  float _unit;               ///< Metres in one of the scripts' centimetres: more for longer legs.
  float _foreClearance = 1;  ///< Height of the chest's underside, by which a full crouch lowers it.
  float _hindClearance = 1;
  /// 1 for a tail that trails behind the pet, 0 for one that curls up over its back.
  float _tailTrails = 0;
  float _tailRadius = 0;   ///< How far the skin stands from the middle of the tail.
  float _tailSlender = 0;  ///< 1 for a tail long and thin enough to curl round the body.
};

}  // namespace bake
