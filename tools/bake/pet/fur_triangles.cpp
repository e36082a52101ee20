#include "bake/pet/fur_triangles.h"

#include <meshoptimizer.h>

namespace bake {

std::vector<std::uint32_t> HairyTriangles(std::span<const std::uint32_t> indices, std::span<const engine::Vec3> hair,
                                          float bareHair) {
  std::vector<std::uint32_t> hairy;
  for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
    const std::span<const std::uint32_t> corners = indices.subspan(first, 3);
    if (std::ranges::none_of(corners, [&](std::uint32_t v) { return glm::length(hair[v]) >= bareHair; })) continue;
    hairy.insert(hairy.end(), corners.begin(), corners.end());
  }
  return hairy;
}

std::vector<std::uint32_t> DistantFur(std::span<const std::uint32_t> fur, std::span<const engine::Vec3> positions,
                                      std::span<const engine::Vec3> hair, float share) {
  constexpr float kMostError = 0.005f;  // Of the pet's size: two millimetres, less than a pixel where it is drawn.
  std::vector<engine::Vec3> halfway(positions.begin(), positions.end());
  for (std::size_t v = 0; v < halfway.size(); ++v) halfway[v] += 0.5f * hair[v];
  std::vector<std::uint32_t> distant(fur.size());
  const std::size_t target = static_cast<std::size_t>(static_cast<float>(fur.size() / 3) * share) * 3;
  distant.resize(meshopt_simplify(distant.data(), fur.data(), fur.size(), &halfway[0].x, halfway.size(),
                                  sizeof(engine::Vec3), target, kMostError, 0, nullptr));
  meshopt_optimizeVertexCache(distant.data(), distant.data(), distant.size(), positions.size());
  return distant;
}

}  // namespace bake
