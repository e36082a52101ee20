// The base puppy's head. The numbers are its anatomy in head space, which each breed scales.
#include "bake/pet/sculpt.h"

namespace bake {

// Shapes are given in head space and turned into centimetres by the two lambdas, so `_skullCentre`
// must be set before this runs. Skull and cheeks come first, then the sockets are cut, then the
// muzzle and the breed's lumps are added.
void Sculpt::AddHead() {
  const Breed::Head& head = _breed.head;
  const Breed::Muzzle& muzzle = _breed.muzzle;
  const auto blob = [&](Vec3 at, Vec3 radii, float blend) {
    AddBlob(Bone::Head, FromHead(at), radii * head.scale, blend * head.scale);
  };
  const auto limb = [&](Vec3 a, Vec3 b, float radiusA, float radiusB, float blend) {
    AddLimb(Bone::Head, FromHead(a), FromHead(b), radiusA * head.scale, radiusB * head.scale, blend * head.scale);
  };
  const float wide = muzzle.width;
  const float tip = muzzle.length;
  const float level = muzzle.lift - 2.3f;

  blob({0, 0.5f, 0}, head.skull, 1.6f);
  blob({3.3f, -2.5f, 1.2f}, Vec3(4.4f, 4, 4.7f) * head.cheek, 1.8f);
  blob({_breed.eye.at.x + 0.5f, _breed.eye.at.y - 0.1f, 9.3f}, {2.7f, 2.5f, 3}, 1.5f);  // eye socket
  // The flag is set after the blob is stored, so it must directly follow it. The socket cuts the
  // skull and cheeks but not the muzzle or lumps, which join the list later. Lying at +x, it
  // serves both eyes.
  _shapes.back().carves = true;
  limb({0, level + 0.1f, 4}, {0, level + 0.1f, tip - 0.7f}, 3 * wide, 2 * wide, 1.5f);                         // bridge
  blob({1.15f * wide, level - 0.75f * muzzle.jowl, tip - 1.3f}, {1.85f * wide, 1.6f * muzzle.jowl, 2.4f}, 1);  // lips
  // Heavier jowls lower the chin, and twice as much at the back: with a jowl of 1.2 the rear end
  // rises by 0.4 and the front by 0.2 relative to the mouth line, while the lips grow downwards.
  limb({0, _face.mouthY + 2 * (muzzle.jowl - 1), 3}, {0, _face.mouthY + muzzle.jowl - 1, tip - 1.7f},
       3.1f * std::sqrt(wide), 1.95f * std::sqrt(wide), 0.8f);  // chin
  for (const Breed::Lump& lump : head.lumps) blob(lump.at, lump.radii, lump.blend);

  AddJoint(Bone::Jaw, FromHead(_face.hinge));
  AddJoint(Bone::Tongue, FromHead({0, _face.mouthY, tip - 3}));
  AddShadowBall(Bone::Head, FromHead({0, -0.3f, 0.3f}), 6.6f * head.scale);
  AddShadowBall(Bone::Head, FromHead({0, level - 0.6f, tip - 2}), 2.2f * head.scale);
  AddShadowBall(Bone::Head, FromHead({0, -3.2f, 3}), 3.8f * head.scale);
}

void Sculpt::AddEar() {
  const Breed::Ear& ear = _breed.ear;
  // A hidden ear shrinks into its first joint, so that lies just inside the skull.
  const Field skull = [this](Vec3 h) { return Skull(h) + 0.3f; };
  // The ray starts at twice the root's distance from the skull's centre and runs back towards it,
  // so it meets the surface from outside.
  AddJoint(Bone::RightEar, FromHead(CastOntoField(skull, ear.root * 2.0f, -glm::normalize(ear.root))));
  AddJoint(Bone::RightEarTip, FromHead(ear.root + _face.earAxes[1] * ear.length * 0.55f));
}

// Works in head space and returns centimetres. The ear is not in the shape list, so callers have
// to blend it in themselves.
float Sculpt::EarDistance(Vec3 p) const {
  const Breed::Ear& ear = _breed.ear;
  const Vec3 h = ToHead(p);
  const float fromBound =
      glm::distance(Mirrored(h), ear.root + _face.earAxes[1] * ear.length / 2.0f) - ear.length / 2 - 4;
  // Far from the ear, the distance to a sphere around it will do and saves the leaf's evaluation.
  // With a length of 8, a point 15 from the ear's middle gives 15 - 4 - 4 = 7, which is returned
  // after scaling.
  if (fromBound > 4) return fromBound * _breed.head.scale;

  const Vec3 e = _face.ToEar(h);
  // Dividing z by the thickness flattens the leaf but stretches distances, and the factor tones
  // that down: a thickness of 0.6 gives 0.7.
  float distance = _face.EarLeaf({e.x, e.y, e.z / ear.thickness}) * Mix(ear.thickness, 1, 0.25f);
  if (!ear.drop) {
    // An upright ear is hollowed by cutting away a shifted copy of its own leaf.
    const float hollow = (_face.EarLeaf({e.x, e.y + 0.35f, (e.z - 1.2f) / 0.8f}) + 0.9f) * 0.85f;
    distance = SmoothMax(distance, -hollow, 0.45f);
  }
  return distance * _breed.head.scale;
}

// Features are found by casting from z = 18 straight back onto the finished skull, so they sit on
// the skin however the breed's head is shaped. Ears don't get in the way, as `Skull` leaves them
// out.
void Sculpt::PlaceFeatures() {
  const Field skull = [this](Vec3 h) { return Skull(h); };
  const auto onFace = [&](Vec2 at) { return CastOntoField(skull, Vec3(at, 18), -kAxisZ); };
  const Vec2 eye = _breed.eye.at;
  _face.eye = onFace(eye);
  _face.nose = onFace({0, _breed.muzzle.lift - 1.45f});

  // Lid and pupil share the eye's joint, so both have a local rest position of zero.
  for (const Bone bone : {Bone::RightEye, Bone::RightEyelid, Bone::RightPupil}) AddJoint(bone, FromHead(_face.eye));
  AddJoint(Bone::Nose, FromHead(_face.nose));
  AddJoint(Bone::Brow, FromHead(onFace({0, 3.5f})));
  AddJoint(Bone::RightBrow, FromHead(onFace(eye + Vec2(-0.7f, 2.6f))));
  AddJoint(Bone::RightCheek, FromHead(onFace({6.2f * _breed.head.cheek, -2.8f})));
}

}  // namespace bake
