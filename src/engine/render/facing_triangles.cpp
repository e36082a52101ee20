#include "engine/render/facing_triangles.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/log.h"
#include "engine/platform/parallel_for.h"
#include "engine/render/sphere_shadow.h"

namespace engine {
namespace {

/// Of a triangle's own size and distance: one seen so nearly edge on is kept, as rounding might turn it either way.
constexpr float kEdgeOn = 0.02f;
constexpr std::size_t kTrianglesAPiece = 1024;
constexpr int kEnds = 8;  ///< Each of a triangle's three corners at the skin or at the end of its hair.

/// Whether a triangle, its corners seen from the eye, faces the eye or a point within `eyeReach` of it: its front is
/// the side that cross(b - a, c - a) points to. Kept when it is so nearly edge on that it might. Both sides of the
/// comparison are squared where they are positive, so it takes no square root where it needs no reach.
bool MayFace(const Vec3& a, const Vec3& b, const Vec3& c, float eyeReach) {
  const Vec3 front = glm::cross(b - a, c - a);
  const float toward = glm::dot(front, a);
  if (toward < 0.0f) return true;
  const float reach = eyeReach > 0.0f ? kEdgeOn * glm::length(a) + eyeReach : 0.0f;
  const float reachSquared = eyeReach > 0.0f ? reach * reach : kEdgeOn * kEdgeOn * glm::dot(a, a);
  return toward * toward < reachSquared * glm::dot(front, front);
}

Lanes Dot(const LaneVectors& a, const LaneVectors& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

/// Which lanes put each corner at the end of its hair, in each group of ways: way `w` puts corner `i` there where bit
/// `i` of `w` is set.
struct Ends {
  std::array<Lanes, 3> atTip[std::max<std::size_t>(kEnds / Lanes::size(), 1)];

  Ends() {
    for (std::size_t group = 0; group < std::size(atTip); ++group) {
      for (std::size_t which = 0; which < 3; ++which) {
        atTip[group][which] =
            Lanes([&](auto lane) { return (group * Lanes::size() + lane) >> which & 1 ? 1.0f : 0.0f; });
      }
    }
  }
};

/// MayFace with each corner at the skin or at the end of its hair, every way at once, a way to each lane.
bool MayFaceAlongHair(const Vec3 (&skin)[3], const Vec3 (&hair)[3], float eyeReach) {
  static const Ends ends;
  for (const std::array<Lanes, 3>& atTip : ends.atTip) {
    LaneVectors corner[3];
    for (std::size_t which = 0; which < 3; ++which) {
      corner[which] = {skin[which].x + atTip[which] * hair[which].x, skin[which].y + atTip[which] * hair[which].y,
                       skin[which].z + atTip[which] * hair[which].z};
    }
    const LaneVectors ab{corner[1].x - corner[0].x, corner[1].y - corner[0].y, corner[1].z - corner[0].z};
    const LaneVectors ac{corner[2].x - corner[0].x, corner[2].y - corner[0].y, corner[2].z - corner[0].z};
    const LaneVectors front{ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x};
    const Lanes toward = Dot(front, corner[0]);
    const Lanes distanceSquared = Dot(corner[0], corner[0]);
    Lanes reachSquared = kEdgeOn * kEdgeOn * distanceSquared;
    if (eyeReach > 0.0f) {
      const Lanes reach = kEdgeOn * sqrt(distanceSquared) + eyeReach;
      reachSquared = reach * reach;
    }
    if (any_of(toward < 0.0f || toward * toward < reachSquared * Dot(front, front))) return true;
  }
  return false;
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
      if (alongHair && !faces) faces = MayFaceAlongHair(skin, {hair[a], hair[b], hair[c]}, eyeReach);
      facing[triangle] = faces;
    }
  });
  for (std::size_t triangle = 0; triangle < triangles; ++triangle) {
    if (facing[triangle]) kept.insert(kept.end(), &indices[3 * triangle], &indices[3 * triangle + 3]);
  }
}

void KeepFacingInShells(std::span<const std::uint32_t> indices, std::span<const Vec3> positions,
                        std::span<const Vec3> hair, int shells, Vec3 eye, std::vector<std::uint32_t>& kept,
                        std::vector<IndexRange>& runs) {
  using Shells = std::uint32_t;  // A bit for each shell in which a triangle faces the eye.
  if (shells < 0 || shells > std::numeric_limits<Shells>::digits) Fatal("{0} shells are more than a fur has", shells);
  static std::vector<Shells> facing;
  const std::size_t triangles = indices.size() / 3;
  facing.resize(triangles);
  constexpr int kLanes = static_cast<int>(Lanes::size());
  ParallelFor(triangles, kTrianglesAPiece, [&](std::size_t begin, std::size_t end) {
    for (std::size_t triangle = begin; triangle < end; ++triangle) {
      const std::uint32_t* corners = &indices[3 * triangle];
      Shells faces = 0;
      for (int first = 0; first < shells; first += kLanes) {
        // A shell to each lane, at its share of the hair as the vertex stage works it out, so that only rounding on a
        // triangle nearly edge on can differ.
        const Lanes along([&](auto lane) { return static_cast<float>(first + lane + 1) / static_cast<float>(shells); });
        LaneVectors corner[3];
        for (std::size_t which = 0; which < 3; ++which) {
          const Vec3 skin = positions[corners[which]] - eye;
          const Vec3& strand = hair[corners[which]];
          corner[which] = {skin.x + along * strand.x, skin.y + along * strand.y, skin.z + along * strand.z};
        }
        const LaneVectors ab{corner[1].x - corner[0].x, corner[1].y - corner[0].y, corner[1].z - corner[0].z};
        const LaneVectors ac{corner[2].x - corner[0].x, corner[2].y - corner[0].y, corner[2].z - corner[0].z};
        const LaneVectors front{ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x};
        const Lanes toward = Dot(front, corner[0]);
        const auto may =
            toward < 0.0f || toward * toward < kEdgeOn * kEdgeOn * Dot(corner[0], corner[0]) * Dot(front, front);
        for (int lane = 0; lane < kLanes && first + lane < shells; ++lane) {
          if (may[lane]) faces |= Shells{1} << (first + lane);
        }
      }
      facing[triangle] = faces;
    }
  });
  for (int shell = 0; shell < shells; ++shell) {
    const std::size_t first = kept.size();
    for (std::size_t triangle = 0; triangle < triangles; ++triangle) {
      if (facing[triangle] >> shell & 1) kept.insert(kept.end(), &indices[3 * triangle], &indices[3 * triangle + 3]);
    }
    runs.push_back({first, kept.size() - first});
  }
}

}  // namespace engine
