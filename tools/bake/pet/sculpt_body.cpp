// The base puppy from the neck down. The numbers are its anatomy in centimetres, which each breed scales.
#include "bake/pet/sculpt.h"

namespace bake {

// Lays five overlapping balls from `Hips` to `Spine3`, then derives the neck, the head and the
// skull's centre from the last of them. Later builders read these joints and `_skullCentre`, so
// this has to run first.
void Sculpt::AddTorso() {
  struct Vertebra {
    float z, rise, radius;
  };
  constexpr Vertebra kSpine[] = {
      {-9.5f, 0.5f, 6.8f}, {-5.5f, 0.1f, 7.1f}, {-1.5f, -0.2f, 7.4f}, {2.5f, -0.3f, 7.5f}, {6.5f, 0, 7.2f}};
  const Breed::Body& body = _breed.body;
  const float height = 16.2f * body.legs + 1;
  for (int i = 0; i < 5; ++i) {
    const Vec3 at(0, height + kSpine[i].rise, kSpine[i].z * body.length);
    // The chest factor grows along the spine, from none at the hips to its full value at `Spine3`.
    // With a chest of 1.2, the middle ball is 1.1 times as thick.
    const float radius = kSpine[i].radius * body.girth * Mix(1, body.chest, static_cast<float>(i) / 4);
    AddJoint(Bone::Hips + i, at);
    AddBlob(Bone::Hips + i, at, Vec3(0.96f, 1, 0.95f) * radius, 1.6f);
    AddShadowBall(Bone::Hips + i, at, radius * 0.92f);
  }
  AddJoint(Bone::Belly, At(Bone::Spine1) - kAxisY * kSpine[2].radius * body.girth);

  const Vec3 chest = At(Bone::Spine3);
  AddJoint(Bone::Spine4, chest + kAxisZ * 4.0f);
  AddJoint(Bone::Neck, chest + Vec3(0, 3.5f, 1.5f) * body.girth);
  // This step and the next are the same for each breed: `neck` changes the thickness of the neck,
  // not its length.
  AddJoint(Bone::Head, At(Bone::Neck) + Vec3(0, 6.2f, 3));
  _skullCentre = At(Bone::Head) + Vec3(0, 3.2f, 2);
  AddLimb(Bone::Neck, At(Bone::Neck), At(Bone::Head), 6.6f * body.neck, 6.3f * body.neck, 2.5f);
  AddBlob(Bone::Spine3, chest + Vec3(0, 0.8f, 3.2f + 1.4f * body.ruff) * body.girth, Vec3(4.8f, 5.8f, 4) * body.girth,
          2);
}

// `top` is the first of four consecutive right bones, either `RightArm` or `RightUpLeg`. The left
// leg follows from the mirroring in `AddJoint` and from paired shapes, which relies on x staying
// positive.
void Sculpt::AddLeg(Bone top) {
  const Breed::Body& body = _breed.body;
  const bool front = top == Bone::RightArm;
  const float tall = body.legs * 0.87f;
  const float thick = body.limb;
  const float x = (front ? 4.5f * body.chest : 4.7f) * body.girth;
  const float z = (front ? 7.1f : -9.8f) * body.length;
  const Vec3 frontJoints[] = {{x, 18 * tall, z + 0.6f},
                              {x + 0.2f, 11 * tall, z - 1},
                              {x + 0.1f, 5.2f * tall, z},
                              {x + 0.1f, 2.35f * thick, z + 0.4f}};
  const Vec3 hindJoints[] = {{x - 0.3f, 18.6f * tall, z},
                             {x + 0.6f, 11.6f * tall, z + 2},
                             {x + 0.7f, 6.9f * tall, z - 2.2f},
                             {x + 0.7f, 2.35f * thick, z - 1.9f}};
  const Vec3* joints = front ? frontJoints : hindJoints;
  const float radii[] = {(front ? 3.7f : 5) * Mix(thick, body.girth, 0.6f), (front ? 3 : 3.8f) * thick, 2.5f * thick,
                         2.35f * thick};
  for (int i = 0; i < 4; ++i) AddJoint(top + i, joints[i]);
  // The top segment blends widely to melt into the torso, while the lower ones keep their joints
  // distinct.
  for (int i = 0; i < 3; ++i) AddLimb(top + i, joints[i], joints[i + 1], radii[i], radii[i + 1], i == 0 ? 1.8f : 0.5f);
  for (int i = 0; i < 2; ++i) AddShadowBall(top + i, joints[i + 1], radii[i + 1] * 1.05f);

  const Bone paw = top + 3;
  // The paw's height depends on the limb's thickness and not on the leg's length, so it stays on
  // the floor for any breed. At thickness 1 the pad's centre is at 2.35 - 0.3 = 2.05, and its
  // radius of 1.95 leaves the underside at 0.1 cm.
  const Vec3 pad = joints[3] + Vec3(0, -0.3f, 0.9f) * thick;
  AddShadowBall(paw, pad + kAxisZ * 0.3f * thick, 2.5f * thick);
  AddBlob(paw, pad, Vec3(2.75f, 1.95f, 2.7f) * thick, 0.7f);
  for (const float toe : {-1.5f, -0.5f, 0.5f, 1.5f}) {
    // The square sets the outer toes back: at thickness 1 the inner pair sits about 1.79 ahead of
    // the pad's centre, the outer pair about 0.89.
    AddBlob(paw, pad + Vec3(toe * 1.15f, -0.7f, 1.9f - 0.45f * Square(toe)) * thick, Vec3(1.05f, 1.2f, 1.25f) * thick,
            0.25f);
  }
}

void Sculpt::AddTail() {
  const Breed::Tail& tail = _breed.tail;
  // Thickness runs evenly from root to middle. From there the square delays the change: three
  // quarters along, just a quarter of the step to the tip's radius is done.
  const auto radius = [&](float along) {
    return along < 0.5f ? Mix(tail.radius[0], tail.radius[1], along * 2)
                        : Mix(tail.radius[1], tail.radius[2], Square(along * 2 - 1));
  };
  Vec3 at = At(Bone::Hips) + Vec3(0, 3.6f, -4.8f) * _breed.body.girth;
  for (int i = 0; i < kTailBones; ++i) {
    const float joint = static_cast<float>(i);
    // Zero degrees points straight back and 90 straight up. With a lift of 30 and a curl of 20,
    // the first bone points at 24 degrees and the last at 124.5, which is past upright and leaning
    // forwards over the back.
    const float angle = glm::radians(tail.lift + tail.curl * (joint - 0.5f) * Mix(0.6f, 1.05f, joint / 5));
    const Vec3 next = at + Vec3(0, std::sin(angle), -std::cos(angle)) * (tail.length / kTailBones) +
                      kAxisX * tail.sweep * (joint / 3);
    AddJoint(Bone::Tail1 + i, at);
    AddLimb(Bone::Tail1 + i, at, next, radius(joint / kTailBones), radius((joint + 1) / kTailBones),
            i == 0 ? 1.2f : 0.3f);
    at = next;
  }
  // After the loop `at` is the tip of the tail, which has no joint of its own.
  if (tail.pompon > 0) AddBlob(Bone::Tail6, at, Vec3(tail.pompon), 0.8f);
  AddShadowBall(Bone::Tail4, At(Bone::Tail4), tail.radius[1]);
}

}  // namespace bake
