/*
 * Builds and reshapes indexed triangle meshes. Vertices are added first with their normals, and
 * AddTriangle then derives the winding from those normals, so callers need not order corners
 * themselves. Later operations work on the whole mesh and must keep winding and normals in
 * agreement. Splitting only appends vertices, so existing indices stay valid while the triangle
 * list is rebuilt.
 */
#include "bake/models/mesh/piece.h"

#include <array>
#include <unordered_map>
#include <utility>

namespace bake::shapes {
namespace {

constexpr std::uint32_t kUnsplit = ~0u;

/// A triangle is cut at its longest marked edge first, which keeps the halves from becoming slivers.
void AddSplitTriangle(const std::vector<Vertex>& vertices, std::array<std::uint32_t, 3> corners,
                      std::array<std::uint32_t, 3> middles, std::vector<std::uint32_t>& indices) {
  int cut = -1;
  float longest = 0.0f;
  for (int edge = 0; edge < 3; ++edge) {
    const float length = glm::distance(vertices[corners[edge]].position, vertices[corners[(edge + 1) % 3]].position);
    if (middles[edge] != kUnsplit && length > longest) cut = edge, longest = length;
  }
  if (cut < 0) {
    indices.insert(indices.end(), corners.begin(), corners.end());
    return;
  }
  const int next = (cut + 1) % 3;
  const int last = (cut + 2) % 3;
  // Entry `edge` of middles belongs to the side from that corner to the next. Both halves keep the
  // cyclic order of the corners, and so the winding. The halved side and the new cut are passed as
  // unsplit, so the marks run out and the recursion ends: three marks give four triangles.
  AddSplitTriangle(vertices, {corners[cut], middles[cut], corners[last]}, {kUnsplit, kUnsplit, middles[last]}, indices);
  AddSplitTriangle(vertices, {middles[cut], corners[next], corners[last]}, {kUnsplit, middles[next], kUnsplit},
                   indices);
}

// The smaller index goes into the high half, so the two triangles at an edge find the same entry
// whichever way they run along it.
std::uint64_t EdgeKey(std::uint32_t a, std::uint32_t b) { return std::uint64_t{std::min(a, b)} << 32 | std::max(a, b); }

}  // namespace

Vec3 Perpendicular(Vec3 direction) {
  // A direction close to y would give a cross product near zero, so z takes over there.
  return glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.9f ? kAxisY : kAxisZ));
}

std::uint32_t Piece::Add(const Vertex& vertex) {
  vertices.push_back(vertex);
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Piece::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  constexpr float kLeastArea = 1e-9f;
  const Vec3 face =
      glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
  // The length of the cross product is twice the area. Grids rely on this to lose the quads that
  // collapse at poles and doubled points.
  if (glm::length(face) < kLeastArea) return;
  if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0.0f) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void Piece::AddGrid(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::uint32_t corner = Add(vertexAt(column, row));
      if (row == 0 || column == 0) continue;
      // Vertices are stored row by row. With 3 columns in an empty piece, corner 4 has 1 below it
      // and yields the triangles 0 1 4 and 0 4 3.
      const std::uint32_t below = corner - columns;
      AddTriangle(below - 1, below, corner);
      AddTriangle(below - 1, corner, corner - 1);
    }
  }
}

void Piece::Append(const Piece& other) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

void Piece::AddBackFaces() {
  Piece back = *this;
  for (Vertex& vertex : back.vertices) vertex.normal = -vertex.normal;
  // Reversing the whole list turns each triple around as well: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
  std::ranges::reverse(back.indices);
  Append(back);
}

void Piece::Transform(const glm::mat4& matrix) {
  // Under uneven scaling the plain matrix would tilt normals off their surface; the inverse
  // transpose keeps them at right angles. The matrix must therefore be invertible.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (Vertex& vertex : vertices) {
    vertex.position = Vec3(matrix * Vec4(vertex.position, 1.0f));
    vertex.normal = glm::normalize(normalMatrix * vertex.normal);
  }
  if (glm::determinant(glm::mat3(matrix)) < 0.0f) std::ranges::reverse(indices);
}

void Piece::Deform(const std::function<Vec3(Vec3)>& warp) {
  const float step = glm::length(Extent().Size()) * 1e-3f;
  for (Vertex& vertex : vertices) {
    const Vec3 p = vertex.position;
    // The warp is also sampled slightly off the surface, so it must be defined there. Crossing the
    // slopes of two tangents gives the new normal; where they collapse, the old one stays.
    const auto slope = [&](Vec3 way) { return (warp(p + way * step) - warp(p - way * step)) / step; };
    const Vec3 tangent = Perpendicular(vertex.normal);
    const Vec3 normal = glm::cross(slope(tangent), slope(glm::cross(vertex.normal, tangent)));
    if (glm::length(normal) > 1e-4f) vertex.normal = glm::normalize(normal);
    vertex.position = warp(p);
  }
}

Vertex Piece::Middle(std::uint32_t first, std::uint32_t second) const {
  const Vertex &a = vertices[first], &b = vertices[second];
  const Vec3 normal = a.normal + b.normal;
  return {(a.position + b.position) * 0.5f, glm::length(normal) > 1e-4f ? glm::normalize(normal) : a.normal,
          (a.uv + b.uv) * 0.5f, (a.color + b.color) * 0.5f, (a.openness + b.openness) * 0.5f};
}

float Piece::Distance(std::uint32_t a, std::uint32_t b) const {
  return glm::distance(vertices[a].position, vertices[b].position);
}

bool Piece::SplitEdges(const std::function<bool(std::uint32_t, std::uint32_t)>& wanted) {
  const std::size_t vertexCount = vertices.size();
  std::unordered_map<std::uint64_t, std::uint32_t> middles;
  const auto middleOf = [&](std::uint32_t a, std::uint32_t b) -> std::uint32_t& {
    // The answer is remembered per edge, so `wanted` is asked once for each and neighbours share
    // one middle, which leaves no cracks.
    const auto [entry, isNew] = middles.try_emplace(EdgeKey(a, b), kUnsplit);
    if (isNew && wanted(a, b)) entry->second = Add(Middle(a, b));
    return entry->second;
  };

  // Splitting a longest edge also marks it for the triangle beyond, which may then have to split
  // its own, so the passes repeat until one changes nothing.
  for (bool spreading = true; std::exchange(spreading, false);) {
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      std::array<std::uint32_t, 3> corners{indices[i], indices[i + 1], indices[i + 2]};
      const auto& [a, b, c] = corners;
      // The names refer into the array, so they follow the rotation until a-b is the longest side.
      while (Distance(a, b) < std::max(Distance(b, c), Distance(c, a)))
        std::ranges::rotate(corners, corners.begin() + 1);
      if (middleOf(a, b) != kUnsplit || (middleOf(b, c) == kUnsplit && middleOf(c, a) == kUnsplit)) continue;
      middleOf(a, b) = Add(Middle(a, b));
      spreading = true;
    }
  }

  std::vector<std::uint32_t> split;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    AddSplitTriangle(vertices, {a, b, c}, {middleOf(a, b), middleOf(b, c), middleOf(c, a)}, split);
  }
  indices = std::move(split);
  return vertices.size() > vertexCount;
}

// Each pass halves edges, so one of 10 with a limit of 3 goes to 5 and then 2.5. The length must
// be positive.
void Piece::Subdivide(float length) {
  while (SplitEdges([&](std::uint32_t a, std::uint32_t b) { return Distance(a, b) > length; })) continue;
}

Bounds Piece::Extent() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Encapsulate(vertex.position);
  return bounds;
}

}  // namespace bake::shapes
