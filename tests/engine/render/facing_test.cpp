/*
 * Builds a random cloud of tiny triangles with a hair at each corner, and holds the triangle
 * culling against a direct test of which side the eye is on. Coat makes the geometry, Faces gives
 * the expected answer for one triangle, and Kept runs KeepFacing and turns its indices back into
 * triangle numbers. The checks lean one way: a triangle that faces the eye must be kept, while one
 * that faces away may be kept now and then, so bounds on the counts show that enough is left out.
 */
#include "engine/render/facing_triangles.h"

#include <algorithm>
#include <random>
#include <set>

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Small triangles round a point a metre or two ahead of the eye, each corner with a hair a centimetre or two long.
struct Coat {
  // Run in parallel: hair[i] is the offset from root to tip at positions[i].
  std::vector<Vec3> positions, hair;
  std::vector<std::uint32_t> indices;

  explicit Coat(int triangles) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-1, 1), side(-0.015f, 0.015f), strand(-0.02f, 0.02f);
    for (int triangle = 0; triangle < triangles; ++triangle) {
      const Vec3 middle(place(random), place(random), 2 + place(random));
      for (int corner = 0; corner < 3; ++corner) {
        // Taken before the push, so it is the new vertex's own index. No vertex is shared, and
        // triangle t owns indices 3t to 3t + 2.
        indices.push_back(static_cast<std::uint32_t>(positions.size()));
        positions.push_back(middle + Vec3(side(random), side(random), side(random)));
        hair.emplace_back(strand(random), strand(random), strand(random));
      }
    }
  }

  /// Whether a triangle faces `eye` with each corner the given share of the way along its hair.
  bool Faces(std::size_t triangle, Vec3 eye, const Vec3& along) const {
    // Corners are relative to the eye, so the sign of the normal against any one of them tells the
    // side. With the eye at the origin, (0,0,2), (0,1,2), (1,0,2) give the normal (0,0,-1) and a
    // product of -2, which faces; exactly edge on gives 0 and does not.
    Vec3 corner[3];
    for (int which = 0; which < 3; ++which) {
      const std::uint32_t vertex = indices[3 * triangle + which];
      corner[which] = positions[vertex] + along[which] * hair[vertex] - eye;
    }
    return glm::dot(glm::cross(corner[1] - corner[0], corner[2] - corner[0]), corner[0]) < 0;
  }

  std::set<std::size_t> Kept(std::span<const Vec3> strands, Vec3 eye, float eyeReach = 0) const {
    std::vector<std::uint32_t> kept;
    KeepFacing(indices, positions, strands, eye, kept, eyeReach);
    std::set<std::size_t> triangles;
    for (std::size_t first = 0; first < kept.size(); first += 3) {
      // Works because vertices are not shared: a first index of 21 means triangle 7, which must
      // come back whole as 21, 22, 23.
      const std::size_t triangle = kept[first] / 3;
      EXPECT_EQ(std::vector(kept.begin() + first, kept.begin() + first + 3),
                std::vector(indices.begin() + 3 * triangle, indices.begin() + 3 * triangle + 3));
      triangles.insert(triangle);
    }
    return triangles;
  }
};

TEST(Facing, AFurKeepsEveryTriangleThatFacesTheEyeInSomeShellAndLeavesOutTheRest) {
  const Coat coat(3000);
  const Vec3 eye(0.1f, 0.2f, -0.3f);
  const std::set<std::size_t> kept = coat.Kept(coat.hair, eye);
  std::mt19937 random(11);
  std::uniform_real_distribution<float> share(0, 1);
  int neverFaces = 0, leftOut = 0;
  for (std::size_t triangle = 0; triangle < coat.indices.size() / 3; ++triangle) {
    bool faces = false;
    // Each bit puts one corner at its root or tip; 5 gives (1, 0, 1). The product in Faces is
    // linear in each corner's share, so its least value lies at one of these eight ends.
    for (int ends = 0; ends < 8; ++ends)
      faces = faces || coat.Faces(triangle, eye, Vec3(ends & 1, ends >> 1 & 1, ends >> 2));
    for (int shell = 0; shell < 8; ++shell) {
      faces = faces || coat.Faces(triangle, eye, Vec3(share(random), share(random), share(random)));
    }
    if (faces) {
      EXPECT_TRUE(kept.contains(triangle)) << "triangle " << triangle << " faces the eye in some shell";
    } else {
      ++neverFaces;
      leftOut += !kept.contains(triangle);
    }
  }
  // Keeps the ratio below from resting on a handful of triangles.
  EXPECT_GT(neverFaces, 300);
  EXPECT_GT(leftOut, neverFaces * 9 / 10) << "only those nearly edge on in some shell are kept besides";
}

TEST(Facing, EachShellOfHairThatKeepsItsLengthKeepsWhatFacesTheEyeInItInOrder) {
  const Coat coat(3000);
  const Vec3 eye(0.1f, 0.2f, -0.3f);
  const std::size_t inSomeShell = coat.Kept(coat.hair, eye).size();
  for (const int shells : {1, 3, 4}) {
    // The output must be appended to, so the first run starts at 3.
    std::vector<std::uint32_t> kept{7, 8, 9};  // What another sub-mesh keeps before it.
    std::vector<IndexRange> runs;
    KeepFacingInShells(coat.indices, coat.positions, coat.hair, shells, eye, kept, runs);
    ASSERT_EQ(runs.size(), shells);
    EXPECT_EQ(runs.front().first, 3);
    EXPECT_EQ(runs.back().first + runs.back().count, kept.size());
    for (int shell = 1; shell <= shells; ++shell) {
      const IndexRange& run = runs[shell - 1];
      std::vector<std::size_t> triangles;
      for (std::size_t first = run.first; first < run.first + run.count; first += 3) {
        const std::size_t triangle = kept[first] / 3;
        ASSERT_EQ(std::vector(kept.begin() + first, kept.begin() + first + 3),
                  std::vector(coat.indices.begin() + 3 * triangle, coat.indices.begin() + 3 * triangle + 3));
        triangles.push_back(triangle);
      }
      EXPECT_TRUE(std::ranges::is_sorted(triangles)) << "the triangles keep their order, as they blend in it";
      // One share for all three corners, counted from 1: four shells lie at 0.25, 0.5, 0.75 and 1,
      // and the last is at the tips.
      const Vec3 along(static_cast<float>(shell) / shells);
      int facesAway = 0, leftOut = 0;
      for (std::size_t triangle = 0; triangle < coat.indices.size() / 3; ++triangle) {
        const bool isKept = std::ranges::binary_search(triangles, triangle);
        if (coat.Faces(triangle, eye, along)) {
          EXPECT_TRUE(isKept) << "triangle " << triangle << " faces the eye in shell " << shell << " of " << shells;
        } else {
          ++facesAway;
          leftOut += !isKept;
        }
      }
      EXPECT_GT(leftOut, facesAway * 9 / 10) << "only those nearly edge on are kept besides, shell " << shell;
      EXPECT_LT(triangles.size(), inSomeShell) << "what faces the eye in some shell or other";
    }
  }
}

TEST(Facing, WithAReachItKeepsWhatFacesAnEyeAnywhereWithinIt) {
  const Coat coat(3000);
  const Vec3 eye(0.1f, 0.2f, -0.3f);
  const std::set<std::size_t> kept = coat.Kept({}, eye, 0.5f);
  // Keeping everything would pass the loop below, so something must be left out.
  EXPECT_LT(kept.size(), coat.indices.size() / 3);
  // Each step is shorter than the reach of 0.5; the diagonal one is about 0.485 long.
  for (const Vec3& step : {Vec3(0.49f, 0, 0), Vec3(0, -0.49f, 0), Vec3(0, 0, 0.49f), Vec3(-0.28f, 0.28f, -0.28f)}) {
    for (std::size_t triangle = 0; triangle < coat.indices.size() / 3; ++triangle) {
      if (coat.Faces(triangle, eye + step, Vec3(0))) {
        EXPECT_TRUE(kept.contains(triangle))
            << "triangle " << triangle << " faces the eye moved by " << step.x << ", " << step.y << ", " << step.z;
      }
    }
  }
}

}  // namespace
}  // namespace engine
