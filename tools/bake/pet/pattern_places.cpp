/*
 * Lays points of the body out in flat pattern coordinates, and gives the centre and width of the
 * places where a pattern can go. The places pass through the same mapping as the coat's vertices,
 * so a centre and the skin beneath it agree.
 */
#include "bake/pet/pattern_places.h"

namespace bake {
namespace {

float RumpRadius(const Sculpt& sculpt) { return 6 * sculpt.breed().body.girth; }

/// How far forward a point lies when the rump is laid out flat beside the flank.
float UnrolledRump(const Sculpt& sculpt, Vec3 p) {
  const float hips = sculpt.At(Bone::Hips).z;
  // The angle is 0 level with the hips, so the two branches meet there. With a radius of 6 cm, the
  // middle of the rump ends up 6 * 1.57 = 9.4 cm behind them.
  return p.z > hips ? p.z : hips - std::atan2(hips - p.z, std::abs(p.x)) * RumpRadius(sculpt);
}

}  // namespace

Vec2 PatternCoordinates(const Sculpt& sculpt, Vec3 p, float onHead) {
  constexpr float kBehindTail = -100;
  constexpr float kHeadRadius = 7.5f;
  const Vec3 h = Mirrored(sculpt.ToHead(p));
  // The small addition keeps atan2 from getting two zeros on the head's upright axis.
  const float unrolled = sculpt.FromHead(kAxisZ * std::atan2(h.z, h.x + 1e-4f) * kHeadRadius).z;
  return Vec2(Mix(UnrolledRump(sculpt, p), unrolled, onHead) - kBehindTail, p.y) * kMetresPerCentimetre;
}

PatternPlace CheekPlace(const Sculpt& sculpt) {
  const Field skull = [&](Vec3 h) { return sculpt.Skull(h); };
  const Vec3 outward = Turn(0, sculpt.breed().ear.drop ? 49 : 51) * kAxisZ;
  const Vec3 cheek = CastOntoField(skull, outward * 16.0f - kAxisY * 3.2f, -outward);
  return {PatternCoordinates(sculpt, sculpt.FromHead(cheek), 1), 4.4f * kMetresPerCentimetre};
}

PatternPlace FlankPlace(const Sculpt& sculpt) {
  const Vec3 flank = glm::mix(sculpt.At(Bone::Spine), sculpt.At(Bone::Spine1), 0.5f) + kAxisY * 0.8f;
  return {PatternCoordinates(sculpt, flank, 0), 9 * sculpt.breed().body.girth * kMetresPerCentimetre};
}

PatternPlace TailPlace(const Sculpt& sculpt) {
  const Vec3 haunch = sculpt.At(Bone::Hips) + Vec3(1, -0.6f, -0.85f);
  return {PatternCoordinates(sculpt, haunch, 0), RumpRadius(sculpt) * kMetresPerCentimetre};
}

}  // namespace bake
