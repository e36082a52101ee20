#include "bake/pet/pattern_places.h"

namespace bake {

Vec2 PatternCoordinates(const Sculpt& sculpt, Vec3 p, float onHead) {
  constexpr float kBehindTail = -100;
  constexpr float kHeadRadius = 7.5f;
  const Vec3 h = Mirrored(sculpt.ToHead(p));
  const float unrolled = sculpt.FromHead(kAxisZ * std::atan2(h.z, h.x + 1e-4f) * kHeadRadius).z;
  return Vec2(Mix(p.z, unrolled, onHead) - kBehindTail, p.y) * kMetresPerCentimetre;
}

PatternPlace CheekPlace(const Sculpt& sculpt) {
  const Field skull = [&](Vec3 h) { return sculpt.Skull(h); };
  const Vec3 outward = Turn(0, sculpt.breed().ear.drop ? 49 : 56) * kAxisZ;
  const Vec3 cheek = CastOntoField(skull, outward * 16.0f - kAxisY * 2.9f, -outward);
  return {PatternCoordinates(sculpt, sculpt.FromHead(cheek), 1), 4.4f * kMetresPerCentimetre};
}

PatternPlace FlankPlace(const Sculpt& sculpt) {
  const Vec3 flank = glm::mix(sculpt.At(Bone::Spine), sculpt.At(Bone::Spine1), 0.5f) + kAxisY * 0.8f;
  return {PatternCoordinates(sculpt, flank, 0), 9 * sculpt.breed().body.girth * kMetresPerCentimetre};
}

PatternPlace TailPlace(const Sculpt& sculpt) {
  const Breed::Tail& tail = sculpt.breed().tail;
  if (tail.pompon > 0) {
    const Vec3 tip = 2.0f * sculpt.At(Bone::Tail6) - sculpt.At(Bone::Tail5);
    return {PatternCoordinates(sculpt, tip, 0), 1.6f * tail.pompon * kMetresPerCentimetre};
  }
  if (tail.length < 8) {
    return {PatternCoordinates(sculpt, sculpt.At(Bone::Hips) + Vec3(0, 2, -2.5f), 0), 5.5f * kMetresPerCentimetre};
  }
  return {PatternCoordinates(sculpt, sculpt.At(Bone::Tail3), 0), 1.8f * tail.radius[1] * kMetresPerCentimetre};
}

}  // namespace bake
