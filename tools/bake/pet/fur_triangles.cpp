#include "bake/pet/fur_triangles.h"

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

}  // namespace bake
