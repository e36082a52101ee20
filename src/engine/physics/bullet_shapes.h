#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/volume.h"

namespace engine::bullet {

/// Bullet is tuned for things of a metre or so, and ours go down to a piece of kibble.
inline constexpr float kUnitsPerMetre = 20;

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline btVector3 ToUnits(Vec3 metres) { return ToBullet(metres * kUnitsPerMetre); }
inline Vec3 ToMetres(const btVector3& units) { return FromBullet(units) / kUnitsPerMetre; }

inline btTransform ToPose(Vec3 position, Quat rotation) {
  return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToUnits(position));
}

/// A volume's shape, about its centre.
class Shape {
 public:
  explicit Shape(const Volume& volume);

  btCollisionShape* Get() const { return _shape.get(); }

 private:
  std::unique_ptr<btTriangleMesh> _triangles;
  std::unique_ptr<btCollisionShape> _shape;
};

}  // namespace engine::bullet
