/*
 * Turns a garment's pattern into signed distances around a breed's sculpt. `Outside` tells how far
 * a point lies beyond the hems, and `Distance` trims the inflated trunk with it to get the cloth.
 * `Along` and `InsideAccent` place a point within the garment. Larger z is further forward and
 * larger y is higher.
 */
#include "bake/clothes/cut.h"

#include "bake/pet/mounts.h"
#include "engine/core/fields.h"

namespace bake {
namespace {

constexpr float kEase = 0.55f;
constexpr float kRibbingRise = 0.28f;
// Without `from`, the front edge lies where `AboveCollar` is -0.5.
constexpr float kBelowCollar = 0.5f;

float SpineZ(const Sculpt& sculpt, float along) {
  return Mix(sculpt.At(Bone::Spine3).z, sculpt.At(Bone::Hips).z, along);
}

/// Negative around the forelegs.
float Armhole(const Sculpt& sculpt, Vec3 p) {
  const Breed::Body& body = sculpt.breed().body;
  const Vec3 elbow = sculpt.At(Bone::RightForeArm);
  const Vec3 shoulder = glm::mix(sculpt.At(Bone::RightArm), elbow, 0.55f) + kAxisX * 2.6f * body.girth;
  // Two capsules of one radius follow the foreleg from shoulder to elbow to paw. A limb of 1 gives
  // a radius of 4.4.
  const float radius = 3.1f * body.limb + 1.3f;
  const Vec3 outerElbow = elbow + kAxisX * 0.9f;
  return std::min(RoundCone(Mirrored(p), shoulder, outerElbow, radius, radius),
                  RoundCone(Mirrored(p), outerElbow, sculpt.At(Bone::RightHandMiddle1), radius, radius));
}

}  // namespace

void Cut::Declare(engine::Fields& f) {
  // Only the name must be given; the other fields keep their defaults when the pattern leaves them
  // out.
  f.Required("name", name);
  f("masks", masks);
  f("overFur", overFur);
  f("from", from);
  f("to", to);
  f("slant", slant);
  f("cuff", cuff);
  f("armholes", armholes);
  f("flare", flare);
  f("pleats", pleats);
  f("hem", hem);
  f("accent", accent);
  f("backPart", backPart);
}

float Cut::Outside(const Sculpt& sculpt, Vec3 p) const {
  constexpr float kCornerRounding = 2;
  const float front = from ? p.z - SpineZ(sculpt, *from) : AboveCollar(sculpt, p) + kBelowCollar;
  // With a slant of 0.3, a point 10 cm below Spine1 meets the rear hem 3 cm further forward.
  // Dividing by the hypotenuse turns the offset along z into a distance from the slanted plane.
  const float rear = (SpineZ(sculpt, to) + slant * (sculpt.At(Bone::Spine1).y - p.y) - p.z) / std::hypot(1.0f, slant);
  float outside = SmoothMax(std::max(front, rear), cuff * sculpt.At(Bone::RightForeArm).y - p.y, kCornerRounding);
  if (armholes) outside = SmoothMax(outside, -Armhole(sculpt, p), 0.5f);
  return outside;
}

float Cut::Along(const Sculpt& sculpt, Vec3 p) const {
  return engine::InverseLerp(SpineZ(sculpt, from.value_or(0)), SpineZ(sculpt, to), p.z);
}

float Cut::Distance(const Sculpt& sculpt, Vec3 p) const {
  const float outside = Outside(sculpt, p);
  // So far beyond a hem the trimming alone decides, and the trunk need not be measured.
  if (outside > 3) return outside;

  // What lies over the fur must also clear a dress.
  float standOff =
      kEase + (overFur ? std::max(0.55f * sculpt.breed().fur.body, 0.5f) : 0.15f * sculpt.breed().fur.curls);
  // With a hem of 1.3 the cloth rises from 1.7 to 1.0 cm inside the edge, which makes the ribbing.
  standOff += kRibbingRise * Ramp(-hem - 0.4f, -hem + 0.3f, outside);
  if (flare > 0) {
    // The angle is 0 over the back and grows to pi under the belly, alike on both sides.
    const float around = std::atan2(std::abs(p.x), p.y - sculpt.At(Bone::Spine1).y);
    const float folds = 1 + 0.22f * std::cos(around * static_cast<float>(pleats));
    standOff += flare * Along(sculpt, p) * folds * Mix(0.6f, 1, Ramp(0, 1, around));  // lower under the tail
  }
  // Subtracting the stand-off inflates the trunk; the maximum with `outside` cuts it at the hems.
  return SmoothMax(sculpt.Trunk(p) - standOff, outside, 0.6f);
}

float Cut::InsideAccent(const Sculpt& sculpt, Vec3 p) const {
  const Vec3 chest = sculpt.At(Bone::Spine3);
  const float girth = sculpt.breed().body.girth;
  switch (accent) {
    case Accent::Front:
      return -RoundCone(p, chest + Vec3(0, -1, 8) * girth, chest + Vec3(0, -8, -6) * girth, 4.6f * girth, 4 * girth);
    case Accent::Sleeves:
      return 1.2f - Armhole(sculpt, p);
    case Accent::Waistband:
      return p.z - SpineZ(sculpt, from.value_or(0)) + 1.8f;
    case Accent::None:
      break;
  }
  // Negative everywhere, so no point counts as inside an accent.
  return -1;
}

}  // namespace bake
