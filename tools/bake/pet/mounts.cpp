/*
 * Places accessories by stepping out of the body until its field stops being negative, then
 * dividing the measured sizes by those of a reference pet. The glasses are the exception: they are
 * fitted to the eye and nose bones alone. The collar's pitch and centre are shared by the neck's
 * mount and the height above the collar, so the two agree.
 */
#include "bake/pet/mounts.h"

namespace bake {
namespace {

constexpr float kCollarPitch = 31;
constexpr float kOutside = 18;  ///< Rays start this far from the bone.

Vec3 CollarCentre(const Sculpt& sculpt) { return sculpt.At(Bone::Neck) + Turn(kCollarPitch) * kAxisY * 2.1f; }

/// Where the surface lies in `direction`, seen from `inside`.
Vec3 Extreme(const Field& field, Vec3 inside, Vec3 direction) {
  constexpr float kStep = 0.05f;
  // Stops at the first sample outside, up to 0.05 cm past the surface. A start that is already
  // outside is returned unchanged, and a ray that finds no way out ends at about 18 cm.
  float reach = 0;
  while (reach < kOutside && field(inside + direction * reach) < 0) reach += kStep;
  return inside + direction * reach;
}

}  // namespace

Mount HeadMount(const Sculpt& sculpt) {
  constexpr Vec3 kReferenceSkull{9, 8.3f, 8.4f};
  constexpr float kBrowHeight = 3.4f;
  constexpr float kTallest = 1.12f;  // A topknot would stretch a crown into a chimney.
  const Field skull = [&](Vec3 p) { return sculpt.Skull(sculpt.ToHead(p)); };
  const Vec3 top = Extreme(skull, sculpt.FromHead(Vec3(0)), kAxisY);

  // Hats grip the head above the brows, so that is where it is measured.
  const Vec3 band = sculpt.FromHead(kAxisY * kBrowHeight);
  const float front = Extreme(skull, band, kAxisZ).z, back = Extreme(skull, band, -kAxisZ).z;
  // Half the width is read as x on one side alone, which relies on the head being symmetric about
  // x = 0.
  const Vec3 measured(Extreme(skull, band, kAxisX).x, top.y - band.y, (front - back) / 2);
  // The reference shrinks to what lies above the band: 8.3 * 0.58 = 4.8 cm, close to 8.3 - 3.4.
  const Vec3 reference = kReferenceSkull * Vec3(0.93f, 0.58f, 0.93f);
  Vec3 scale = measured / reference;
  scale.y = std::min(scale.y, kTallest);
  return {Bone::Head, {0, top.y, (front + back) / 2}, Turn(0), scale};
}

Mount GlassMount(const Sculpt& sculpt) {
  constexpr float kReferenceEyeX = 4.1f;
  constexpr float kReferenceMuzzle = 5.2f;
  const Vec3 eye = sculpt.At(Bone::RightEye);
  const float across = eye.x / kReferenceEyeX;
  const float along = (sculpt.At(Bone::Nose).z - eye.z) / kReferenceMuzzle;
  // Height and depth follow only in part: eyes 20% further apart make the glasses 1.2 times as
  // wide but 1.12 times as tall.
  return {Bone::Head, {0, eye.y, eye.z}, Turn(0), {across, Mix(1, across, 0.6f), Mix(1, along, 0.5f)}};
}

Mount NeckMount(const Sculpt& sculpt) {
  constexpr float kReferenceRadius = 7.5f;
  constexpr float kSlack = 0.35f;  // Room for the fur, or for a neckline.
  const Field trunk = [&](Vec3 p) { return sculpt.Trunk(p) - kSlack; };
  const Quat tilt = Turn(kCollarPitch);
  const Vec3 front = Extreme(trunk, CollarCentre(sculpt), tilt * kAxisZ);
  const Vec3 back = Extreme(trunk, CollarCentre(sculpt), tilt * -kAxisZ);
  const Vec3 centre = (front + back) / 2.0f;
  const float wide = Extreme(trunk, centre, kAxisX).x / kReferenceRadius;
  const float deep = glm::distance(front, centre) / kReferenceRadius;
  return {Bone::Neck, centre, tilt, {wide, (wide + deep) / 2, deep}};
}

Mount BackMount(const Sculpt& sculpt) {
  const Field trunk = [&](Vec3 p) { return sculpt.Trunk(p) - 0.4f * sculpt.breed().fur.body; };
  const Vec3 spine = glm::mix(sculpt.At(Bone::Spine), sculpt.At(Bone::Spine1), 0.45f);
  return {Bone::Spine1, Extreme(trunk, spine, kAxisY), Turn(0), Vec3(sculpt.breed().body.girth)};
}

float AboveCollar(const Sculpt& sculpt, Vec3 p) {
  static const Vec3 up = Turn(kCollarPitch) * kAxisY;
  return glm::dot(p - CollarCentre(sculpt), up);
}

}  // namespace bake
