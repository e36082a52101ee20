/*
 * Works out how hair grows at a point of the coat: its direction, its length, the relief of its
 * strands, and how much of the ear is bare. The weights in `on` blend the rules for head, torso,
 * legs, tail and ears, so that fur changes gradually where parts meet. `HairOffset` joins
 * direction and length, while `HairRelief` takes a length that the caller has already worked out
 * and uses it to fade locks and ringlets on short fur.
 */
#include "bake/pet/fur.h"

#include "bake/geometry/noise.h"

namespace bake {
namespace {

Vec3 AlongTail(const Sculpt& sculpt, Vec3 p) {
  Vec3 along(0);
  for (Bone bone = Bone::Tail1; bone < Bone::Tail6; bone = bone + 1) {
    const Vec3 next = sculpt.At(bone + 1);
    // Each tail segment counts by the inverse fourth power of its distance: about 0.91 at 1 and
    // 0.06 at 2, so the nearest one dominates without a jump between them. The 0.1 avoids a
    // division by zero at a joint.
    along += (next - sculpt.At(bone)) / (Square(glm::dot(p - next, p - next)) + 0.1f);
  }
  return glm::normalize(along);
}

}  // namespace

Vec3 FurFlow(const Sculpt& sculpt, const CoatPoint& point) {
  const auto& [p, normal, on] = point;
  const Vec3 h = sculpt.ToHead(p);
  Vec3 flow = on.head * glm::normalize(h - sculpt.face().nose - Vec3(0, 0.3f, 1)) + on.leg * Vec3(0, -1, -0.15f) +
              on.torso * glm::normalize(Vec3(0, -0.6f, -Ramp(0.8f, 0.1f, normal.z)));
  if (on.tail > 0) flow += on.tail * AlongTail(sculpt, p);
  if (on.ear > 0) flow += on.ear * (sculpt.breed().ear.drop ? -kAxisY : glm::normalize(h));
  // Takes out the part along the normal, so that the flow lies in the skin.
  flow -= normal * glm::dot(flow, normal);
  // The 0.05 keeps a vanishing flow finite: it fades to zero where the directions cancel, instead
  // of becoming an arbitrary unit vector.
  return flow / (glm::length(flow) + 0.05f);
}

float FurLength(const Sculpt& sculpt, const CoatPoint& point) {
  const auto& [p, normal, on] = point;
  const Breed& breed = sculpt.breed();
  const Face& face = sculpt.face();
  float onFace = 0;
  if (on.head > 0) {
    const Vec3 h = sculpt.ToHead(p);
    // The three factors shorten fur near the nose and bring it to nothing at the eyes and lips.
    onFace = Mix(0.08f, 0.85f, Ramp(3, 11, glm::distance(h, face.nose))) * Ramp(1.05f, 2.3f, face.EyeDistance(h)) *
             Ramp(0.4f, 2.2f, face.MouthSlit(h));
  }
  const float onTorso = 0.85f + 0.5f * Ramp(0, 0.8f, normal.z) * breed.body.ruff;
  const float onLeg = Mix(0.1f, 0.75f, Ramp(2, 15, p.y)) * Ramp(0.2f, 0.9f, p.y);
  return breed.fur.body * (on.head * onFace + on.torso * onTorso + on.leg * onLeg) + on.ear * breed.fur.ears +
         on.tail * breed.fur.tail;
}

Vec3 HairOffset(const Sculpt& sculpt, const CoatPoint& point) {
  // Curls take away the lean along the flow: at 1 the hair stands straight out, by 0.8 of its
  // length.
  return (point.normal * 0.8f + FurFlow(sculpt, point) * (1 - sculpt.breed().fur.curls)) * FurLength(sculpt, point);
}

float HairRelief(const Sculpt& sculpt, const CoatPoint& point, float furLength) {
  constexpr float kStrandWidth = 0.14f;
  constexpr float kLockWidth = 0.42f;
  constexpr float kRingletWidth = 1.5f;
  const Vec3 p = point.position;
  const float curly = sculpt.breed().fur.curls * Ramp(0.03f, 0.25f, furLength);
  float relief = 0;
  if (curly < 1) {
    const Vec3 flow = FurFlow(sculpt, point);
    relief = 0.55f * Streaks(p, flow, kStrandWidth) + 0.6f * Streaks(p, flow, kLockWidth) * Ramp(0, 0.7f, furLength);
  }
  if (curly > 0) {
    // Strands that swirl around each cell's centre: plain cells would look like cauliflower.
    const Vec3 around = glm::cross(point.normal, CellOffset(p / kRingletWidth));
    // The small offset keeps `normalize` from dividing by zero where `around` vanishes.
    const float ringlet =
        0.5f - 1.8f * glm::dot(around, around) + 0.85f * Streaks(p, glm::normalize(around + 1e-4f), 0.19f);
    relief = Mix(relief, ringlet, curly);
  }
  return relief;
}

float InnerEar(const Sculpt& sculpt, const CoatPoint& point) {
  if (sculpt.breed().ear.drop || point.on.ear < 0.15f) return 0;
  const Face& face = sculpt.face();
  const Vec3 e = face.ToEar(sculpt.ToHead(point.position));
  // Stepping along the normal shows which side of the ear the point is on: z grows on the open
  // face and falls on the back.
  const float facing = face.ToEar(sculpt.ToHead(point.position + point.normal)).z - e.z;
  // The leaf's distance is negative inside the outline, so skin begins at the edge and shows fully
  // 2 units in.
  return Saturate(-face.EarLeaf({e.x, e.y, 0}) / 2) * Ramp(-0.5f, 0.1f, facing) * Ramp(0.15f, 0.8f, point.on.ear);
}

}  // namespace bake
