/*
 * Derives the measures of the mouth, eyes and ears from a breed and answers distance queries about
 * them in head space. The mouth functions build on `AboveMouth`: `MouthSlit` describes the open
 * gap below that sheet, and `JawWeight` says how far `WithJawShut` turns a point about the hinge
 * to close it. `eye` and `nose` start at zero, so `EyeDistance` means nothing until they are set.
 * The breed is held by reference and must outlive the face.
 */
#include "bake/pet/face.h"

#include "bake/geometry/distance.h"

namespace bake {
namespace {

/// A little less than the jaw turns to shut, so that the lips press together.
constexpr float kGapeDegrees = 14.6f;
const float kGapeSlope = std::tan(glm::radians(kGapeDegrees));

constexpr float kEyeYawDegrees = 24;
constexpr float kLowerLid = 0.9f;  ///< Its height, against the upper lid's.
constexpr float kAlmond = 0.08f;   ///< How much the lids flatten towards the corners.

Quat EarRotation(const Breed::Ear& ear) {
  return ear.drop ? Turn(ear.angles.x, 0, ear.angles.z) * Turn(0, ear.angles.y, 180)
                  : Turn(ear.angles.x, 0, -ear.angles.z) * Turn(0, ear.angles.y);
}

}  // namespace

Face::Face(const Breed& breed)
    : breed(breed),
      mouthY(breed.muzzle.lift - 2.3f - 1.85f * breed.muzzle.jowl),
      cornerX(3.1f * breed.muzzle.width),
      cornerZ(Mix(5.4f, breed.muzzle.length - 3.9f, 0.6f)),
      hinge(0, mouthY, 1.5f),
      earAxes(glm::mat3_cast(EarRotation(breed.ear))),
      eyeAxes(glm::mat3_cast(Turn(0, kEyeYawDegrees))),
      _shutJaw(glm::mat3_cast(Turn(-kGapeDegrees))) {}

float Face::AboveMouth(Vec3 h) const {
  const float across = std::abs(h.x) / cornerX;
  const float arch = breed.muzzle.arch * std::exp(-across * (5.4f - 1.65f * breed.muzzle.arch));
  // The cap stops the cubic from climbing on past the corners: it gives 0.6 at a corner and at
  // most about 0.91 beyond.
  const float corner = std::min(across, 1.15f);
  const float smile = 0.6f * corner * corner * corner + 0.55f * Ramp(cornerZ + 3.5f, cornerZ, h.z);
  return h.y - (mouthY + arch + smile / breed.muzzle.jowl);
}

float Face::OutsideMouth(Vec3 h) const { return SmoothMax(cornerZ - h.z, std::abs(h.x) - cornerX, 0.8f); }

float Face::JawSpan(Vec3 h) const { return 1 - 0.7f * Ramp(0.15f, 1.45f, std::abs(h.x) / cornerX); }

// The gap opens like a wedge from the hinge. With the default muzzle, at z = 9.3 on the middle
// line, it is 7.8 * 0.26 + 0.1, about 2.13. The added 0.1 also keeps the divisor in `JawWeight`
// above zero.
float Face::MouthGap(Vec3 h) const { return kGapeSlope * std::max(h.z - hinge.z, 0.0f) * JawSpan(h) + 0.1f; }

float Face::MouthSlit(Vec3 h) const {
  const float half = MouthGap(h) / 2;
  // The gap hangs below the sheet, from 0 down to minus its height. Adding half centres it: for a
  // gap of 2, a point 1 below the sheet gives -1, the deepest value.
  return SmoothMax(std::abs(AboveMouth(h) + half) - half, OutsideMouth(h), 0.7f);
}

float Face::JawWeight(Vec3 h) const {
  const float outside = std::max(OutsideMouth(h), 0.0f);
  const float soft = 0.8f * outside;
  // Between the corners the weight is 0 at the upper lip and reaches the full `JawSpan` at the
  // lower. Outside them `soft` widens the transition, and the last factor ends it 4.5 away.
  return Saturate((soft * 0.4f - AboveMouth(h)) / (MouthGap(h) + 2 * soft)) * JawSpan(h) * Ramp(4.5f, 0, outside);
}

Vec3 Face::WithJawShut(Vec3 h) const {
  constexpr float kThroat = -12;
  if (h.z < 0 || h.y > 0 || h.y < kThroat) return h;
  // The ramp brings the weight to zero at `kThroat`, so the early return above leaves no step
  // there.
  return glm::mix(h, hinge + _shutJaw * (h - hinge), JawWeight(h) * Ramp(kThroat, -8.5f, h.y));
}

Vec2 Face::EyeOutline(Vec2 disc) const {
  const float lid = disc.y * (disc.y > 0 ? 1 : kLowerLid) * (1 - kAlmond * Square(disc.x));
  return Vec2(disc.x, lid + breed.eye.slant * disc.x) * breed.eye.radius;
}

float Face::EyeDistance(Vec3 h) const {
  // Multiplying with the vector on the left applies the transpose, which undoes the rotation.
  const Vec3 e = (Mirrored(h) - eye) * eyeAxes / breed.eye.radius;
  // Reverses the slant and flattening of `EyeOutline`, so that the lids' rim lies at 1. The limit
  // of 3 keeps the divisor at 0.76 or more.
  const float y = (e.y - breed.eye.slant * e.x) / (1 - kAlmond * std::min(Square(e.x), 3.0f));
  return glm::length(Vec3(e.x, y > 0 ? y : y / kLowerLid, std::max(-e.z - 1, 0.0f)));
}

Vec3 Face::ToEar(Vec3 h) const {
  Vec3 e = (Mirrored(h) - breed.ear.root) * earAxes;
  if (breed.ear.drop) {
    e.z += 0.06f * Square(e.x) + 0.11f * Square(std::max(3.5f - e.y, 0.0f)) - 0.5f;  // drapes over the skull
  } else {
    // The bend grows with the square of the height, and reaches the whole `fold` at the tip.
    e.z -= breed.ear.fold * Square(std::max(e.y, 0.0f) / breed.ear.length);
  }
  return e;
}

float Face::EarLeaf(Vec3 e) const {
  const Breed::Ear& ear = breed.ear;
  const Vec3 middle = kAxisY * ear.length * 0.48f;
  return std::min(RoundCone(e, Vec3(0), middle, ear.width[0], ear.width[1]),
                  RoundCone(e, middle, kAxisY * ear.length, ear.width[1], ear.width[2]));
}

}  // namespace bake
