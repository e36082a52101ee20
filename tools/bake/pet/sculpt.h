#pragma once

#include "bake/geometry/distance.h"
#include "bake/pet/breed.h"
#include "bake/pet/face.h"
#include "bake/pet/skeleton.h"

namespace bake {

/// A ball that stands in for part of the body when shadows are cast.
struct ShadowBall {
  Bone bone;
  Vec3 at;
  float radius;
};

/// A share for each bone.
using Influence = std::array<float, kBoneCount>;

/// A breed's joints and distance field, in centimetres and in the bind pose: standing, with the mouth open.
/// Of paired shapes only the right one (+x) is authored. The breed must outlive the sculpt.
class Sculpt {
 public:
  /// Corners of a box that holds any breed and its clothes.
  static constexpr Vec3 kLow{-24, -2, -46};
  static constexpr Vec3 kHigh{24, 60, 36};

  explicit Sculpt(const Breed& breed);
  Sculpt(const Sculpt&) = delete;

  const Breed& breed() const { return _breed; }
  const Face& face() const { return _face; }
  const std::vector<ShadowBall>& shadowBalls() const { return _shadowBalls; }
  Vec3 At(Bone bone) const { return _joints[Index(bone)]; }
  Skeleton ToSkeleton() const;

  /// Head space has its origin at the skull's centre, and is scaled with the head.
  Vec3 ToHead(Vec3 p) const { return (p - _skullCentre) / _breed.head.scale; }
  Vec3 FromHead(Vec3 h) const { return _skullCentre + h * _breed.head.scale; }

  /// The skin.
  float Distance(Vec3 p) const;
  /// The skin with the mouth sealed, which shades without the cavity smearing across the lips.
  float Sealed(Vec3 p) const;
  /// The smooth body without its head and tail, which clothes are draped over.
  float Trunk(Vec3 p) const;
  /// The head without its ears, in head space.
  float Skull(Vec3 h) const;

  /// How tightly the coat curls here, from 0 to 1.
  float Curliness(Vec3 p) const;

  /// Soft ownership of a point by the bones whose shapes lie nearest.
  Influence InfluenceAt(Vec3 p) const;

 private:
  struct Shape {
    Bone bone;
    Field distance;
    Vec3 centre;  ///< Of a sphere that bounds it.
    float bound;
    float blend;
    bool paired;
    bool carves = false;
  };

  void AddTorso();
  void AddLeg(Bone top);
  void AddTail();
  void AddHead();
  void AddEar();
  void PlaceFeatures();

  void AddJoint(Bone bone, Vec3 at);
  void AddShadowBall(Bone bone, Vec3 at, float radius);
  void AddBlob(Bone bone, Vec3 at, Vec3 radii, float blend);
  void AddLimb(Bone bone, Vec3 a, Vec3 b, float radiusA, float radiusB, float blend);

  /// Blends the shapes in [first, end) into `distance`.
  float Unite(Vec3 p, size_t first, size_t end, float distance = 1e3f) const;
  float EarDistance(Vec3 p) const;
  Vec3 WithJawShut(Vec3 p) const { return FromHead(_face.WithJawShut(ToHead(p))); }

  const Breed& _breed;
  Face _face;
  Vec3 _skullCentre{0};
  std::array<Vec3, kBoneCount> _joints{};
  std::vector<Shape> _shapes;  ///< Trunk, tail, head.
  size_t _firstTailShape = 0;
  size_t _firstHeadShape = 0;
  std::vector<ShadowBall> _shadowBalls;
};

}  // namespace bake
