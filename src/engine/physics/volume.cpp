#include "engine/physics/volume.h"

#include <glm/gtx/intersect.hpp>

namespace engine {
namespace {

using MaybeHit = std::optional<Volume::Hit>;

MaybeHit Nearer(const MaybeHit& a, const MaybeHit& b) { return !a || (b && b->distance < a->distance) ? b : a; }

MaybeHit HitBox(const Ray& ray, Vec3 halfSize) {
  Volume::Hit entry{-1, {}};
  float exit = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    if (ray.direction[axis] == 0) {
      if (std::abs(ray.origin[axis]) > halfSize[axis]) return std::nullopt;
      continue;
    }
    Vec3 facing;
    facing[axis] = -Sign(ray.direction[axis]);
    const float near = (facing[axis] * halfSize[axis] - ray.origin[axis]) / ray.direction[axis];
    if (near > entry.distance) entry = {near, facing};
    exit = std::min(exit, (-facing[axis] * halfSize[axis] - ray.origin[axis]) / ray.direction[axis]);
  }
  return entry.distance >= 0 && entry.distance <= exit ? MaybeHit(entry) : std::nullopt;
}

/// Where `from + t * along` first lies `radius` from the origin.
MaybeHit HitRound(Vec3 from, Vec3 along, float radius) {
  const float a = glm::dot(along, along);
  const float b = glm::dot(from, along);
  const float discriminant = b * b - a * (glm::dot(from, from) - radius * radius);
  if (a == 0 || discriminant < 0) return std::nullopt;
  const float distance = (-b - std::sqrt(discriminant)) / a;
  return distance >= 0 ? MaybeHit({distance, Normalized(from + along * distance)}) : std::nullopt;
}

MaybeHit HitCapsule(const Ray& ray, float radius, float halfLength) {
  const Vec3 nearestOnAxis = kUp * std::clamp(ray.origin.y, -halfLength, halfLength);
  if (glm::distance(ray.origin, nearestOnAxis) < radius) return std::nullopt;
  const MaybeHit side = HitRound(Flat(ray.origin), Flat(ray.direction), radius);
  if (side && std::abs(ray.At(side->distance).y) <= halfLength) return side;
  return Nearer(HitRound(ray.origin - kUp * halfLength, ray.direction, radius),
                HitRound(ray.origin + kUp * halfLength, ray.direction, radius));
}

/// Whether a triangle whose corners seen from above are `a`, `b` and `c` lies wholly aside from `point`, clear of it
/// by more than any rounding in the test of a hit.
bool MissesFromAbove(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 low = glm::min(glm::min(a, b), c);
  const Vec2 high = glm::max(glm::max(a, b), c);
  const Vec2 reach = glm::max(glm::abs(low), glm::abs(high));
  const Vec2 margin = (high - low) * 1e-3f + reach * 1e-5f + 1e-3f;
  return glm::any(glm::lessThan(point, low - margin)) || glm::any(glm::greaterThan(point, high + margin));
}

MaybeHit HitTriangles(const Ray& ray, const Volume& mesh) {
  constexpr float kMillimetres = 1000;  // GLM takes a triangle of a few square millimetres, in metres, for a line.
  const Vec3 scale = mesh.size * kMillimetres;
  // A ray straight up or down, as one that finds the ground is, meets only the triangles under or over its point:
  // the others are passed over before the dearer test.
  const bool upright = ray.direction.x == 0 && ray.direction.z == 0;
  const Vec2 from = Vec2(ray.origin.x, ray.origin.z) * kMillimetres;
  // One that passes wholly aside from the mesh passes aside from each of its triangles.
  if (upright && !mesh.pointBounds.IsEmpty()) {
    const Vec3 low = mesh.pointBounds.min * scale, high = mesh.pointBounds.max * scale;
    if (MissesFromAbove(from, {low.x, low.z}, {high.x, high.z}, {high.x, high.z})) return std::nullopt;
  }
  MaybeHit nearest;
  for (const SubMesh& subMesh : mesh.subMeshes) {
    for (size_t i = 0; i + 2 < subMesh.indices.size(); i += 3) {
      const auto corner = [&](size_t offset) { return mesh.points[subMesh.indices[i + offset]] * scale; };
      const Vec3 a = corner(0), b = corner(1), c = corner(2);
      if (upright && MissesFromAbove(from, {a.x, a.z}, {b.x, b.z}, {c.x, c.z})) continue;
      const Vec3 normal = glm::cross(b - a, c - a);
      Vec2 within;
      float distance = 0;
      if (glm::dot(normal, ray.direction) < 0 &&
          glm::intersectRayTriangle(ray.origin * kMillimetres, ray.direction, a, b, c, within, distance) &&
          distance >= 0) {
        nearest = Nearer(nearest, Volume::Hit{distance / kMillimetres, glm::normalize(normal)});
      }
    }
  }
  return nearest;
}

}  // namespace

Bounds Volume::WorldBounds() const {
  if (kind == Kind::Capsule) return Bounds::Around(center, glm::abs(rotation * kUp) * size.y + size.x);
  const Bounds unit = kind == Kind::Box       ? Bounds::Around({}, Vec3(1))
                      : pointBounds.IsEmpty() ? Bounds::Of(points)
                                              : pointBounds;
  return unit.Transformed(Compose(center, rotation, size));
}

MaybeHit Volume::Raycast(const Ray& ray, float maxDistance) const {
  const Quat toLocal = glm::conjugate(rotation);
  const Ray local{toLocal * (ray.origin - center), toLocal * ray.direction};
  const MaybeHit hit = kind == Kind::Box       ? HitBox(local, size)
                       : kind == Kind::Capsule ? HitCapsule(local, size.x, size.y)
                                               : HitTriangles(local, *this);
  if (!hit || hit->distance > maxDistance) return std::nullopt;
  return Hit{hit->distance, rotation * hit->normal};
}

bool Volume::HasSameShape(const Volume& other) const {
  constexpr float kTolerance = 1e-5f;
  return kind == other.kind && points.data() == other.points.data() && glm::distance(size, other.size) < kTolerance;
}

}  // namespace engine
