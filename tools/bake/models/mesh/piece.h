#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "bake/geometry/shaping.h"
#include "engine/core/bounds.h"

namespace bake::shapes {

struct Vertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  Vec2 uv{0.0f};
  Vec3 color{1.0f};
  float openness = 1.0f;  ///< 1 in the open, 0 deep in a crease.
};

using engine::Bounds;

/// The triangles of one shape.
struct Piece {
  std::uint32_t Add(const Vertex& vertex);

  /// Winds the triangle to face the way its normals do. One without area is dropped.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  /// Adds `columns` x `rows` vertices and the quads between them.
  void AddGrid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);

  void Append(const Piece& other);

  /// Adds the same surface facing the other way, so that a sheet shows from both sides.
  void AddBackFaces();

  /// The matrix may mirror or stretch.
  void Transform(const glm::mat4& matrix);

  /// Moves every point through a smooth `warp` that does not mirror; normals follow.
  void Deform(const std::function<Vec3(Vec3)>& warp);

  /// Halves each edge between vertices `a` and `b` that is `wanted`, and with it the longest edge of the triangles
  /// around, so that they do not become slivers. New vertices go to the end. False if nothing was split.
  bool SplitEdges(const std::function<bool(std::uint32_t a, std::uint32_t b)>& wanted);

  /// The vertex half-way between two.
  Vertex Middle(std::uint32_t a, std::uint32_t b) const;
  float Distance(std::uint32_t a, std::uint32_t b) const;

  /// Splits edges until none is longer than `length`.
  void Subdivide(float length);

  Bounds Extent() const;

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

/// Some unit vector at a right angle to the unit `direction`.
Vec3 Perpendicular(Vec3 direction);

}  // namespace bake::shapes
