#include "bake/models/mesh/occluders.h"

#include <array>
#include <span>
#include <utility>

namespace bake::shapes {
namespace {

constexpr std::uint32_t kLeafSize = 4;
constexpr int kRayCount = 28;
/// An edge is split when its middle is this much lighter or darker than its ends suggest.
constexpr float kOpennessTolerance = 0.09f;
/// A longer edge (in reaches) might cross a shadow that its middle misses.
constexpr float kLongestEdge = 2.5f;
constexpr float kSofteningReach = 4.0f;  ///< In finest edges.
/// Rays start this far (in reaches) off the surface, clear of their own facets and of thin trims.
constexpr float kLift = 0.02f;
/// The openness of a vertex that lies at least `kDeepBurial` reaches inside another shape.
constexpr float kBuriedOpenness = 0.5f;
constexpr float kDeepBurial = 0.5f;

/// Spread over the upper half of a sphere around +z, denser where light counts for more.
std::array<Vec3, kRayCount> SpreadRays() {
  constexpr float kGoldenAngle = 2.3999632f;
  std::array<Vec3, kRayCount> rays;
  for (int i = 0; i < kRayCount; ++i) {
    const float share = (static_cast<float>(i) + 0.5f) / kRayCount;
    const float angle = kGoldenAngle * static_cast<float>(i);
    rays[i] = Vec3(Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(share), std::sqrt(1 - share));
  }
  return rays;
}

const std::array<Vec3, kRayCount> kRays = SpreadRays();

bool Crosses(const Bounds& box, Vec3 origin, Vec3 inverseDirection, float limit) {
  const Vec3 a = (box.min - origin) * inverseDirection, b = (box.max - origin) * inverseDirection;
  const Vec3 in = glm::min(a, b), out = glm::max(a, b);
  return std::max(std::max(in.x, in.y), std::max(in.z, 0.0f)) <=
         std::min(std::min(out.x, out.y), std::min(out.z, limit));
}

/// Evens each vertex out with its neighbours within `radius`, which hides the noise of so few rays.
void Soften(Piece& piece, float radius) {
  std::vector<Vec2> sums;
  for (const Vertex& vertex : piece.vertices) sums.emplace_back(vertex.openness, 1.0f);
  for (std::size_t i = 0; i < piece.indices.size(); ++i) {
    const std::uint32_t a = piece.indices[i], b = piece.indices[i % 3 == 2 ? i - 2 : i + 1];
    const float weight = 0.25f * Saturate(1 - piece.Distance(a, b) / radius);
    sums[a] += Vec2(piece.vertices[b].openness, 1.0f) * weight;
    sums[b] += Vec2(piece.vertices[a].openness, 1.0f) * weight;
  }
  for (std::size_t i = 0; i < sums.size(); ++i) piece.vertices[i].openness = sums[i].x / sums[i].y;
}

}  // namespace

Occluders::Occluders(const std::vector<const Piece*>& pieces, float reach) : _reach(reach) {
  for (const Piece* piece : pieces) {
    const auto at = [&](std::size_t i) { return piece->vertices[piece->indices[i]].position; };
    for (std::size_t i = 0; i < piece->indices.size(); i += 3) {
      _triangles.push_back({at(i), at(i + 1) - at(i), at(i + 2) - at(i)});
    }
  }
  if (!_triangles.empty()) Grow(0, static_cast<std::uint32_t>(_triangles.size()));
}

void Occluders::Grow(std::uint32_t first, std::uint32_t count) {
  const std::span triangles(_triangles.data() + first, count);
  Bounds bounds, centers;
  for (const Triangle& triangle : triangles) {
    for (const Vec3& offset : {Vec3(0.0f), triangle.edgeA, triangle.edgeB})
      bounds.Encapsulate(triangle.corner + offset);
    centers.Encapsulate(triangle.Center());
  }
  const std::size_t self = _branches.size();
  _branches.push_back({bounds, first, count});
  if (count <= kLeafSize) return;

  // A wall among teacups would swell every box it is in, so triangles as large as the branch are set apart first.
  const float large = glm::length(bounds.Size()) / 4;
  const auto small = std::ranges::partition(triangles, [&](const Triangle& triangle) {
    return std::max(glm::length(triangle.edgeA), glm::length(triangle.edgeB)) > large;
  });
  auto half = static_cast<std::uint32_t>(count - small.size());
  if (half == 0 || half > count / 4) {
    const Vec3 size = centers.Size();
    const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
    half = count / 2;
    std::ranges::nth_element(triangles, triangles.begin() + half, {},
                             [&](const Triangle& triangle) { return triangle.Center()[axis]; });
  }
  Grow(first, half);
  _branches[self].first = static_cast<std::uint32_t>(_branches.size());
  _branches[self].count = 0;
  Grow(first + half, count - half);
}

float Occluders::Triangle::Hit(Vec3 origin, Vec3 direction, float limit) const {
  const Vec3 across = glm::cross(direction, edgeB);
  const float determinant = glm::dot(edgeA, across);
  if (std::abs(determinant) < 1e-12f) return limit;
  const Vec3 offset = (origin - corner) / determinant;
  const float u = glm::dot(offset, across);
  if (u < 0.0f || u > 1.0f) return limit;
  const Vec3 upright = glm::cross(offset, edgeA);
  const float v = glm::dot(direction, upright), distance = glm::dot(edgeB, upright);
  return v >= 0.0f && u + v <= 1.0f && distance > 0.0f ? std::min(distance, limit) : limit;
}

float Occluders::Cast(Vec3 origin, Vec3 direction) const {
  const Vec3 inverseDirection = 1.0f / direction;
  float nearest = _reach;
  const Triangle* met = nullptr;
  std::array<std::uint32_t, 128> pending;
  std::size_t pendingCount = 0;
  if (!_branches.empty()) pending[pendingCount++] = 0;
  while (pendingCount > 0) {
    const std::uint32_t index = pending[--pendingCount];
    const Branch& branch = _branches[index];
    if (!Crosses(branch.bounds, origin, inverseDirection, nearest)) continue;
    if (branch.count == 0) {
      pending[pendingCount++] = branch.first;
      pending[pendingCount++] = index + 1;
    }
    for (const Triangle& triangle : std::span(_triangles.data() + branch.first, branch.count)) {
      const float distance = triangle.Hit(origin, direction, nearest);
      if (distance < nearest) nearest = distance, met = &triangle;
    }
  }
  // A ray that meets a back face started inside another shape. Such a vertex is never seen, but its neighbours blend
  // with it, so it should be as dark as the crease nearby: hardly at all under a knob, more under a chest.
  const bool isBuried = met && glm::dot(glm::cross(met->edgeA, met->edgeB), direction) > 0.0f;
  return isBuried ? Mix(1.0f, kBuriedOpenness, Ramp(0.0f, kDeepBurial * _reach, nearest)) : nearest / _reach;
}

float Occluders::OpennessAt(Vec3 point, Vec3 normal) const {
  const Vec3 tangent = Perpendicular(normal);
  const glm::mat3 frame(tangent, glm::cross(normal, tangent), normal);
  const Vec3 origin = point + normal * (kLift * _reach);
  float open = 0.0f;
  for (const Vec3& ray : kRays) open += Cast(origin, frame * ray);
  return open / kRayCount;
}

void Occluders::Shade(Piece& piece, float finestEdge) const {
  constexpr int kMaxSplits = 5;
  piece.Subdivide(kLongestEdge * _reach);
  // Rays start a hair towards the piece's middle, or those from a floor's very edge would slip through the wall.
  const auto opennessOf = [this, center = piece.Extent().Center()](const Vertex& vertex) {
    return OpennessAt(glm::mix(vertex.position, center, 1e-3f), vertex.normal);
  };
  std::size_t firstNew = 0;
  const auto isUneven = [&](std::uint32_t a, std::uint32_t b) {
    const bool wasEvenLastTime = std::max(a, b) < firstNew;
    if (wasEvenLastTime || piece.Distance(a, b) < 2 * finestEdge) return false;
    const Vertex middle = piece.Middle(a, b);
    return std::abs(opennessOf(middle) - middle.openness) > kOpennessTolerance;
  };
  for (int splits = 0;; ++splits) {
    for (Vertex& vertex : std::span(piece.vertices).subspan(firstNew)) vertex.openness = opennessOf(vertex);
    const std::size_t count = piece.vertices.size();
    if (splits == kMaxSplits || !piece.SplitEdges(isUneven)) break;
    firstNew = count;
  }
  Soften(piece, kSofteningReach * finestEdge);
}

}  // namespace bake::shapes
