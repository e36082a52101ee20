/*
 * Holds the name and parent of each bone in one constant table and answers lookups from it by
 * index. A skeleton itself comes from a sculpt, which is built just to read its joints and then
 * dropped.
 */
#include "bake/pet/skeleton.h"

#include "bake/pet/sculpt.h"

namespace bake {
namespace {

// Rows are found by `Index`, so the table must keep the order of `Bone`; a swapped row would give
// two bones each other's name and parent.
struct BoneEntry {
  std::string_view name;
  Bone parent;
};

using enum Bone;

// clang-format off
constexpr std::array<BoneEntry, kBoneCount> kBones{{
    {"RootBone", Count}, {"Hips", RootBone}, {"Spine", Hips}, {"Spine1", Spine}, {"Spine2", Spine1},
    {"Spine3", Spine2}, {"Spine4", Spine3}, {"Belly", Spine1}, {"Neck", Spine3}, {"Head", Neck},
    {"Jaw", Head}, {"Tongue", Jaw}, {"Nose", Head}, {"Brow", Head},
    {"Tail1", Hips}, {"Tail2", Tail1}, {"Tail3", Tail2}, {"Tail4", Tail3}, {"Tail5", Tail4}, {"Tail6", Tail5},

    {"LeftEar", Head}, {"LeftEarTip", LeftEar}, {"LeftBrow", Head}, {"LeftCheek", Head},
    {"LeftEye", Head}, {"LeftEyelid", LeftEye}, {"LeftPupil", LeftEye},
    {"LeftArm", Spine3}, {"LeftForeArm", LeftArm}, {"LeftHand", LeftForeArm}, {"LeftHandMiddle1", LeftHand},
    {"LeftUpLeg", Hips}, {"LeftLeg", LeftUpLeg}, {"LeftFoot", LeftLeg}, {"LeftFootMiddle1", LeftFoot},

    {"RightEar", Head}, {"RightEarTip", RightEar}, {"RightBrow", Head}, {"RightCheek", Head},
    {"RightEye", Head}, {"RightEyelid", RightEye}, {"RightPupil", RightEye},
    {"RightArm", Spine3}, {"RightForeArm", RightArm}, {"RightHand", RightForeArm}, {"RightHandMiddle1", RightHand},
    {"RightUpLeg", Hips}, {"RightLeg", RightUpLeg}, {"RightFoot", RightLeg}, {"RightFootMiddle1", RightFoot},
}};
// clang-format on

}  // namespace

std::string_view BoneName(Bone bone) { return kBones[Index(bone)].name; }

Bone ParentOf(Bone bone) { return kBones[Index(bone)].parent; }

// With no rest rotations, a plain difference gives the local position. The root is handled apart
// because its parent, `Count`, lies one past the end of `joints`.
Vec3 Skeleton::LocalPosition(Bone bone) const { return bone == RootBone ? At(bone) : At(bone) - At(ParentOf(bone)); }

// The joints are copied out, so the result doesn't depend on the temporary sculpt or on `breed`.
Skeleton BuildSkeleton(const Breed& breed) { return Sculpt(breed).ToSkeleton(); }

}  // namespace bake
