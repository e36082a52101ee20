/*
 * Turns a breed into joints, shadow balls and a list of simple shapes, and answers distance
 * queries by blending those shapes. The constructor fills the list in the order trunk, tail, head,
 * and two stored indices mark the borders, so a query can take the whole body or a part of it.
 * `Unite` does the blending; `Sealed` adds the ears and curls to it, and `Distance` then cuts the
 * mouth open. `InfluenceAt` walks the same shapes to decide which bones own a point.
 */
#include "bake/pet/sculpt.h"

#include "bake/geometry/noise.h"

namespace bake {
namespace {

constexpr Vec3 kToLeft{-1, 1, 1};

bool IsTail(Bone bone) { return bone >= Bone::Tail1 && bone <= Bone::Tail6; }

}  // namespace

// The order matters. The tail starts from the hips, and the head needs the skull centre that
// `AddTorso` sets. `AddEar` and `PlaceFeatures` cast rays onto `Skull`, so the head's shapes must
// all be in the list by then.
Sculpt::Sculpt(const Breed& breed) : _breed(breed), _face(breed) {
  AddTorso();
  AddLeg(Bone::RightArm);
  AddLeg(Bone::RightUpLeg);
  _firstTailShape = _shapes.size();
  AddTail();
  _firstHeadShape = _shapes.size();
  AddHead();
  AddEar();
  PlaceFeatures();
}

Skeleton Sculpt::ToSkeleton() const {
  Skeleton skeleton{.size = _breed.size};
  for (int i = 0; i < kBoneCount; ++i) skeleton.joints[i] = _joints[i] * kMetresPerCentimetre;
  return skeleton;
}

// The mirrored write comes first because a centre bone is its own twin: a tail joint at x = 2 is
// stored as -2, then overwritten with 2. Swapped, the two lines would flip a tail that sweeps
// sideways.
void Sculpt::AddJoint(Bone bone, Vec3 at) {
  _joints[Index(LeftTwin(bone))] = at * kToLeft;
  _joints[Index(bone)] = at;
}

void Sculpt::AddShadowBall(Bone bone, Vec3 at, float radius) {
  _shadowBalls.push_back({bone, at, radius});
  if (LeftTwin(bone) != bone) _shadowBalls.push_back({LeftTwin(bone), at * kToLeft, radius});
}

// A shape off the centre line at +x serves both sides. Tail shapes are exempt, since a tail may
// sweep to +x without having a twin.
void Sculpt::AddBlob(Bone bone, Vec3 at, Vec3 radii, float blend) {
  _shapes.push_back({bone, [=](Vec3 p) { return Ellipsoid(p - at, radii); }, at, std::max({radii.x, radii.y, radii.z}),
                     blend, at.x > 0 && !IsTail(bone)});
}

// The bounding sphere sits midway between the ends: a limb 10 long with radii 3 and 2 gets a bound
// of 5 + 3 = 8. Pairing is judged by the end `b`.
void Sculpt::AddLimb(Bone bone, Vec3 a, Vec3 b, float radiusA, float radiusB, float blend) {
  _shapes.push_back({bone, [=](Vec3 p) { return RoundCone(p, a, b, radiusA, radiusB); }, (a + b) / 2.0f,
                     glm::distance(a, b) / 2 + std::max(radiusA, radiusB), blend, b.x > 0 && !IsTail(bone)});
}

// Shapes blend in list order, so a carving shape cuts what came before it and later shapes can
// fill the cut again.
float Sculpt::Unite(Vec3 p, size_t first, size_t end, float distance) const {
  const Vec3 mirrored = Mirrored(p);
  for (size_t i = first; i < end; ++i) {
    const Shape& shape = _shapes[i];
    const Vec3 q = shape.paired ? mirrored : p;
    // Beyond this range a shape can't alter the result, so its costlier field is not evaluated.
    // With distance 5, bound 3 and blend 1 the reach is 9: a centre farther off leaves the shape
    // more than 6 away, past the blend. A carving shape matters more the deeper the point lies,
    // hence the opposite sign.
    const float reach = shape.bound + shape.blend + (shape.carves ? -distance : distance);
    if (reach <= 0 || glm::dot(q - shape.centre, q - shape.centre) >= Square(reach)) continue;
    distance = shape.carves ? SmoothMax(distance, -shape.distance(q), shape.blend)
                            : SmoothMin(distance, shape.distance(q), shape.blend);
  }
  return distance;
}

float Sculpt::Trunk(Vec3 p) const { return Unite(p, 0, _firstTailShape); }

// The shapes are measured in centimetres, so the result is divided by the head's scale to match
// the units of `h`.
float Sculpt::Skull(Vec3 h) const { return Unite(FromHead(h), _firstHeadShape, _shapes.size()) / _breed.head.scale; }

float Sculpt::Sealed(Vec3 p) const {
  constexpr float kCurlWidth = 2.7f;
  constexpr float kEarClearance = 0.75f;
  p = WithJawShut(p);
  float distance = Unite(p, 0, _shapes.size());

  float ear = EarDistance(p);
  if (_breed.ear.drop) {
    // Below its root a drop ear hangs clear of the head, so that it can swing.
    const float hanging = Ramp(1, 3.5f, _face.ToEar(ToHead(p)).y);
    // Trims the ear wherever it comes nearer to the body than the clearance. At the root the limit
    // is -3, which leaves the ear sunk in the head and joined to it; where it hangs fully, it
    // keeps 0.75 cm away.
    ear = SmoothMax(ear, Mix(-3, kEarClearance, hanging) - distance, 0.8f);
    distance = SmoothMin(distance, ear, Mix(1, 0.1f, hanging));
  } else {
    distance = SmoothMin(distance, ear, 1);
  }

  // Curls change the distance by a fraction of a centimetre, so they are worked out near the skin
  // alone. At full curliness a zero offset lowers the distance by 0.15, which swells the coat
  // there.
  if (_breed.fur.curls > 0 && std::abs(distance) < 2.5f) {
    const Vec3 offset = CellOffset(p / kCurlWidth);
    distance += Curliness(p) * (glm::dot(offset, offset) - 0.3f) * 0.5f;
  }
  return distance;
}

float Sculpt::Distance(Vec3 p) const {
  const Vec3 h = ToHead(p);
  const float sealed = Sealed(p);
  // The mouth lies inside this range of head space, so other points skip the slit.
  if (h.z < 2 || h.y > 0 || h.y < -11) return sealed;
  const float lipRounding = Mix(0.4f, 0.9f, Ramp(-0.2f, -0.8f, _face.AboveMouth(h)));  // a sharp lip meshes as a saw
  return SmoothMax(sealed, -_face.MouthSlit(h) * _breed.head.scale, lipRounding);
}

// Muzzle and feet stay smooth: curls start 4.5 head units from a point on the muzzle and are full
// at 8.5, and they fade out between 3 and 0.5 cm above the floor.
float Sculpt::Curliness(Vec3 p) const {
  const float fromMuzzle = glm::distance(ToHead(p), Vec3(0, -2, 8.5f));
  return _breed.fur.curls * Ramp(4.5f, 8.5f, fromMuzzle) * Ramp(0.5f, 3, p.y);
}

Influence Sculpt::InfluenceAt(Vec3 p) const {
  constexpr float kSoftness = 0.45f;
  constexpr float kFar = 1e3f;
  Influence share;
  share.fill(kFar);
  const auto offer = [&](Bone bone, float distance) {
    // Shapes name the right bone, so a point at negative x is credited to the left twin. Centre
    // bones are unchanged by this.
    float& nearest = share[Index(p.x < 0 ? LeftTwin(bone) : bone)];
    nearest = std::min(nearest, distance);
  };

  p = WithJawShut(p);
  for (const Shape& shape : _shapes) {
    if (!shape.carves) offer(shape.bone, shape.distance(shape.paired ? Mirrored(p) : p));
  }
  float ear = EarDistance(p);
  if (_breed.ear.drop && ear < 2) {
    // A hanging ear and the cheek under it lie close together, but must not drag each other along.
    const float hanging = Ramp(1, 3.5f, _face.ToEar(ToHead(p)).y);
    // The distance to the rest of the body decides: up to 0.25 cm the ear is pushed 4 cm away and
    // the head wins, from 0.55 cm it is pulled 4 cm closer and the ear wins. The last factor fades
    // the shift to nothing as `ear` reaches 2, so the condition above causes no jump.
    ear += hanging * Mix(4, -4, Ramp(0.25f, 0.55f, Unite(p, 0, _shapes.size()))) * Ramp(2, 1, ear);
  }
  offer(Bone::RightEar, ear);

  const float nearest = *std::min_element(share.begin(), share.end());
  float sum = 0;
  for (float& value : share) {
    // The nearest bone gets 1 and one that is 0.45 cm farther gets about 0.37; past 3.6 cm the
    // share is cut to zero. As the nearest counts 1, the sum can't be zero in the division below.
    value = value > nearest + 8 * kSoftness ? 0 : std::exp((nearest - value) / kSoftness);
    sum += value;
  }
  for (float& value : share) value /= sum;
  return share;
}

}  // namespace bake
