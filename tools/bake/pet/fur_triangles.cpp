/*
 * Sorts a mesh's triangles into hairy and bald ones, and thins out the hairy ones for drawing from
 * afar. The results are index lists into the caller's own vertices, so `hair` and `positions` must
 * be numbered like them. The distant skin takes the distant fur's triangles as input, so the fur
 * has to be thinned first.
 */
#include "bake/pet/fur_triangles.h"

#include <meshoptimizer.h>

namespace bake {

namespace {

std::vector<std::uint32_t> TrianglesWithHair(std::span<const std::uint32_t> indices, std::span<const engine::Vec3> hair,
                                             float bareHair, bool hairy) {
  std::vector<std::uint32_t> kept;
  for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
    const std::span<const std::uint32_t> corners = indices.subspan(first, 3);
    // One test serves both lists, so with the same `bareHair` a triangle lands in exactly one of
    // them.
    if (std::ranges::any_of(corners, [&](std::uint32_t v) { return glm::length(hair[v]) >= bareHair; }) != hairy) {
      continue;
    }
    kept.insert(kept.end(), corners.begin(), corners.end());
  }
  return kept;
}

}  // namespace

std::vector<std::uint32_t> HairyTriangles(std::span<const std::uint32_t> indices, std::span<const engine::Vec3> hair,
                                          float bareHair) {
  return TrianglesWithHair(indices, hair, bareHair, /*hairy=*/true);
}

std::vector<std::uint32_t> DistantSkin(std::span<const std::uint32_t> skin, std::span<const engine::Vec3> hair,
                                       float bareHair, std::span<const std::uint32_t> distantFur) {
  std::vector<std::uint32_t> distant = TrianglesWithHair(skin, hair, bareHair, /*hairy=*/false);
  distant.insert(distant.end(), distantFur.begin(), distantFur.end());
  return distant;
}

std::vector<std::uint32_t> DistantFur(std::span<const std::uint32_t> fur, std::span<const engine::Vec3> positions,
                                      std::span<const engine::Vec3> hair, float share) {
  constexpr float kMostError = 0.005f;  // Of the pet's size: two millimetres, less than a pixel where it is drawn.
  std::vector<engine::Vec3> halfway(positions.begin(), positions.end());
  for (std::size_t v = 0; v < halfway.size(); ++v) halfway[v] += 0.5f * hair[v];
  // The simplifier may write as many indices as it reads, so the list starts at full size and is
  // cut to the count returned.
  std::vector<std::uint32_t> distant(fur.size());
  // Rounded down to whole triangles: 3000 indices at a share of 0.5 give 1500. The result can stay
  // larger if the error limit or the locked border stops it first.
  const std::size_t target = static_cast<std::size_t>(static_cast<float>(fur.size() / 3) * share) * 3;
  // Where the fur ends, the bald skin goes on as it is, so the edge between them stays.
  distant.resize(meshopt_simplify(distant.data(), fur.data(), fur.size(), &halfway[0].x, halfway.size(),
                                  sizeof(engine::Vec3), target, kMostError, meshopt_SimplifyLockBorder, nullptr));
  meshopt_optimizeVertexCache(distant.data(), distant.data(), distant.size(), positions.size());
  return distant;
}

}  // namespace bake
