#pragma once

#include <optional>

#include "engine/assets/mesh_data.h"
#include "engine/core/bounds.h"

namespace engine {

/// The space that a collider takes up, as it stands in the world now.
struct Volume {
  enum class Kind { Box, Capsule, Hull, Triangles };

  struct Hit {
    float distance;
    Vec3 normal;
  };

  Bounds WorldBounds() const;
  /// A ray that starts inside a solid, or meets a triangle from behind, misses.
  std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const;
  bool HasSameShape(const Volume& other) const;

  Kind kind = Kind::Box;
  Vec3 center;
  Quat rotation;
  /// A box's half sizes. A capsule's radius in x, and in y half the distance between its caps' centres, which is 0
  /// for a sphere. A mesh's scale.
  Vec3 size;
  std::span<const Vec3> points;
  std::span<const SubMesh> subMeshes;
  /// The box round `points` as they stand, before `size`, `rotation` and `center`, where a mesh keeps it; while it
  /// is empty the points are gone through.
  Bounds pointBounds;
};

}  // namespace engine
