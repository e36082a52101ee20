#include "engine/render/facing_triangles.h"

#include "engine/platform/parallel_for.h"

namespace engine {
namespace {

/// Of a triangle's own size and distance: one seen so nearly edge on is kept, as rounding might turn it either way.
constexpr float kEdgeOn = 0.02f;
constexpr std::size_t kTrianglesAPiece = 1024;

/// Whether a triangle, its corners seen from the eye, faces the eye or a point within `eyeReach` of it: its front is
/// the side that cross(b - a, c - a) points to. Kept when it is so nearly edge on that it might.
bool MayFace(const Vec3& a, const Vec3& b, const Vec3& c, float eyeReach) {
  const Vec3 front = glm::cross(b - a, c - a);
  return glm::dot(front, a) < (kEdgeOn * glm::length(a) + eyeReach) * glm::length(front);
}

}  // namespace

void KeepFacing(std::span<const std::uint32_t> indices, std::span<const Vec3> positions, std::span<const Vec3> hair,
                Vec3 eye, std::vector<std::uint32_t>& kept, float eyeReach) {
  static std::vector<std::uint8_t> facing;
  const std::size_t triangles = indices.size() / 3;
  facing.resize(triangles);
  const bool alongHair = hair.size() == positions.size();
  ParallelFor(triangles, kTrianglesAPiece, [&](std::size_t begin, std::size_t end) {
    for (std::size_t triangle = begin; triangle < end; ++triangle) {
      const std::uint32_t a = indices[3 * triangle], b = indices[3 * triangle + 1], c = indices[3 * triangle + 2];
      const Vec3 skin[] = {positions[a] - eye, positions[b] - eye, positions[c] - eye};
      bool faces = MayFace(skin[0], skin[1], skin[2], eyeReach);
      // A shell's corner may lie anywhere between the skin and the end of its hair, as the fur thins towards its
      // edges. Which way the triangle turns is linear in where each corner lies, so it turns furthest towards the eye
      // with each corner at one end or the other.
      if (alongHair) {
        const Vec3 tip[] = {skin[0] + hair[a], skin[1] + hair[b], skin[2] + hair[c]};
        for (int ends = 1; ends < 8 && !faces; ++ends) {
          faces =
              MayFace(ends & 1 ? tip[0] : skin[0], ends & 2 ? tip[1] : skin[1], ends & 4 ? tip[2] : skin[2], eyeReach);
        }
      }
      facing[triangle] = faces;
    }
  });
  for (std::size_t triangle = 0; triangle < triangles; ++triangle) {
    if (facing[triangle]) kept.insert(kept.end(), &indices[3 * triangle], &indices[3 * triangle + 3]);
  }
}

}  // namespace engine
