#include "engine/render/shadow_surface.h"

#include <numeric>
#include <random>

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Those of the surface's triangles whose bounds meet `area`, in their order, as looking through them all finds them.
std::vector<std::uint32_t> Meeting(const ShadowSurface& surface, const Bounds& area,
                                   std::span<const std::uint32_t> among) {
  std::vector<std::uint32_t> meeting;
  for (const std::uint32_t index : among) {
    if (surface.Triangles()[index].bounds.Intersects(area)) meeting.push_back(index);
  }
  return meeting;
}

TEST(ShadowSurface, WhatLiesNearAnAreaHoldsEveryTriangleThatMeetsItInItsOrder) {
  // A field of small tiles and a few that span it, as a lawn with paths across it is.
  std::mt19937 random(5);
  std::uniform_real_distribution<float> place(-10, 10), side(0.05f, 0.6f), height(-0.1f, 0.1f);
  MeshData mesh;
  for (int tile = 0; tile < 3000; ++tile) {
    const Vec3 corner(place(random), height(random), place(random));
    const float across = side(random), deep = side(random);
    mesh.AddPolygon(std::array{corner, corner + Vec3(0, 0, deep), corner + Vec3(across, 0, deep)});
  }
  mesh.AddPolygon(std::array{Vec3(-10, 0, -10), Vec3(-10, 0, 10), Vec3(10, 0, 10)});
  const Mesh shape(mesh);
  ShadowSurface surface;
  for (const Vec3& moved : {Vec3(0), Vec3(3.5f, 0, -1.25f)}) {
    surface.Update(shape, glm::translate(Mat4(1.0f), moved), [](std::size_t) { return true; });
    ASSERT_GT(surface.Triangles().size(), 3000u);
    std::vector<std::uint32_t> all(surface.Triangles().size());
    std::iota(all.begin(), all.end(), 0u);
    std::uniform_real_distribution<float> where(-16, 16), reach(0.01f, 3);
    // The first looks after a change go through every triangle, the later ones through the squares of a grid.
    for (int look = 0; look < 40; ++look) {
      const Vec3 middle(where(random), 0, where(random)), half(reach(random), 0.1f, reach(random));
      const Bounds area{middle - half, middle + half};
      const std::span<const std::uint32_t> near = surface.Near(area);
      EXPECT_EQ(Meeting(surface, area, std::vector(near.begin(), near.end())), Meeting(surface, area, all))
          << "look " << look << " at " << middle.x << ", " << middle.z;
    }
    const Bounds line{Vec3(2.5f, -2, 1.5f), Vec3(2.5f, 0.2f, 1.5f)};
    const std::span<const std::uint32_t> near = surface.Near(line);
    EXPECT_EQ(Meeting(surface, line, std::vector(near.begin(), near.end())), Meeting(surface, line, all));
    EXPECT_LT(near.size(), all.size() / 10) << "a plumb line looks through few of them";
  }
}

}  // namespace
}  // namespace engine
