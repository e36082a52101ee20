/*
 * Meshes a torus field and checks the result first as a solid, by its distance from the zero
 * level, its paired edges and its signed volume. It then checks the unwrapped atlas, by looking up
 * the texel under each vertex. Both tests start from the same meshed, simplified and relaxed ring.
 */
#include "bake/geometry/surface.h"

#include <gtest/gtest.h>

#include <set>

#include "bake/geometry/atlas.h"

namespace bake {
namespace {

const Field kRing = [](Vec3 p) { return Torus(p, 3, 1); };

Surface MeshedRing() {
  Surface ring = SurfaceNets(kRing, Vec3(-20), Vec3(20), 0.15f);
  Simplify(ring, 800);
  Relax(ring, kRing, 0.15f, 2);
  return ring;
}

TEST(Surface, AFieldBecomesAClosedOutwardFacingMeshOnItsZeroLevel) {
  const Surface ring = MeshedRing();
  EXPECT_NEAR(ring.indices.size() / 3, 800, 10);
  for (const Vec3& p : ring.points) EXPECT_NEAR(kRing(p), 0, 0.02f);

  std::set<std::pair<unsigned, unsigned>> edges;
  float volume = 0;
  for (size_t i = 0; i < ring.indices.size(); i += 3) {
    const unsigned* corner = &ring.indices[i];
    for (int k = 0; k < 3; ++k) edges.emplace(corner[k], corner[(k + 1) % 3]);
    volume += glm::dot(ring.points[corner[0]], glm::cross(ring.points[corner[1]], ring.points[corner[2]])) / 6;
  }
  // A closed surface with consistent winding walks an edge once in each direction, so a hole or a
  // flipped triangle leaves a directed edge without its reverse.
  for (const auto& [from, to] : edges) EXPECT_TRUE(edges.contains({to, from}));
  // The tetrahedra against the origin add up to 2π² · 3 · 1², about 59.2. Triangles facing inwards
  // would make the sum negative.
  EXPECT_NEAR(volume, 2 * Square(engine::kPi) * 3, 4);
}

TEST(Atlas, EveryPlaceOnTheSurfaceFindsItselfInThePicture) {
  constexpr int kSize = 256;
  const Surface ring = MeshedRing();
  const Atlas atlas = Unwrap(ring, kSize);
  std::map<std::pair<int, int>, Vec3> painted;
  for (const AtlasTexel& texel : CoveredTexels(atlas, kSize)) painted[{texel.x, texel.y}] = texel.Blend(ring.points);

  // Overlapping charts, or a missing gutter, would show some other place at a vertex.
  ASSERT_EQ(atlas.indices.size(), ring.indices.size());
  for (size_t i = 0; i < atlas.uv.size(); ++i) {
    // The cast truncates, so a uv of 0.5 lands in texel 128 of 256.
    const glm::ivec2 texel(atlas.uv[i] * static_cast<float>(kSize));
    ASSERT_TRUE(painted.contains({texel.x, texel.y}));
    EXPECT_LT(glm::distance(painted[{texel.x, texel.y}], ring.points[atlas.source[i]]), 0.25f);
  }
}

}  // namespace
}  // namespace bake
