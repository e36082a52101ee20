#pragma once

#include "bake/pet/breed.h"

namespace bake {

/// The measures of a breed's mouth, eyes and ears, all in head space (see `Sculpt::ToHead`).
///
/// The mouth is bound open, since stretching a thin slit tears its corners. The head is sculpted shut and warped by
/// the jaw's own skinning, so that shutting the jaw squeezes the gap to a clean smile line.
struct Face {
  explicit Face(const Breed& breed);

  /// Height above the smile: a sheet that peaks under the nose and curls up at the corners.
  float AboveMouth(Vec3 h) const;
  /// Distance to the gap between the lips.
  float MouthSlit(Vec3 h) const;
  /// Height of that gap.
  float MouthGap(Vec3 h) const;
  /// The jaw's share of a point of the head.
  float JawWeight(Vec3 h) const;
  Vec3 WithJawShut(Vec3 h) const;

  /// From the unit disc to the lids' opening, in the plane of the right eye.
  Vec2 EyeOutline(Vec2 disc) const;
  /// From the nearer eye's centre, in eye radii.
  float EyeDistance(Vec3 h) const;

  /// Ear space: +y runs to the tip, and +z is the open face (of a drop ear, the outer one).
  Vec3 ToEar(Vec3 h) const;
  /// Distance to the ear's outline, swollen to be as thick as it is wide. Takes ear space.
  float EarLeaf(Vec3 e) const;

  const Breed& breed;
  float mouthY;
  float cornerX;
  float cornerZ;
  Vec3 hinge;
  glm::mat3 earAxes;
  glm::mat3 eyeAxes;
  Vec3 eye{0};  ///< On the skin, like `nose`. The sculpt finds both.
  Vec3 nose{0};

 private:
  float OutsideMouth(Vec3 h) const;
  float JawSpan(Vec3 h) const;

  glm::mat3 _shutJaw;
};

}  // namespace bake
