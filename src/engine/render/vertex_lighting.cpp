/*
 * Each vertex gets a colour multiplier from sky and bounce light, a key light shadowed by spheres
 * and a fill from the camera, with the rim's strength in alpha. Vertices are handled Lanes::size()
 * at a time, in pieces that ParallelFor shares out. How open a vertex is to its surroundings
 * weakens all of these terms.
 */
#include "engine/render/vertex_lighting.h"

#include <algorithm>

#include "engine/platform/parallel_for.h"
#include "engine/render/sphere_shadow.h"

namespace engine {
namespace {

constexpr float kKeyWrap = 0.25f;
constexpr float kKeyInShadow = 0.22f;
constexpr float kFill = 0.6f;  ///< Of the key, from the camera, so that a face against the light stays bright.
constexpr Vec3 kTerminatorTint{1.0f, 0.85f, 0.7f};
constexpr Vec3 kCreaseTint{0.52f, 0.35f, 0.26f};
constexpr float kGroundReach = 0.07f;  ///< Undersides nearer to the ground than this darken.
constexpr float kSkinOffset = 0.012f;  ///< Keeps a vertex out of the shadow of the sphere that it lies on.
constexpr std::size_t kVerticesAPiece = 512;

Lanes Dot(const LaneVectors& a, const LaneVectors& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Lanes Dot(const LaneVectors& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Lanes Mix(float from, float to, const Lanes& t) { return from + (to - from) * t; }

/// Lanes past the end repeat the last value.
template <class T>
Lanes Gather(std::span<const T> values, std::size_t first, int component) {
  // `values` must hold at least one entry, as the index is held to `size() - 1`.
  return Lanes([&](std::size_t lane) { return values[std::min(first + lane, values.size() - 1)][component]; });
}

LaneVectors Gather(std::span<const Vec3> values, std::size_t first) {
  return {Gather(values, first, 0), Gather(values, first, 1), Gather(values, first, 2)};
}

Lanes FacingCamera(const LaneVectors& p, const LaneVectors& n, const Vec3& camera) {
  const LaneVectors toCamera{camera.x - p.x, camera.y - p.y, camera.z - p.z};
  return Saturate(Dot(n, toCamera) / sqrt(Dot(toCamera, toCamera)));
}

Lanes RimStrength(const LaneVectors& n, const Lanes& facing, const Vec3& toRim) {
  const Lanes edge = 1.0f - facing;
  // The strength runs from 0.06 to 0.4 of the squared edge, reaching the top where the normal's
  // dot product with `toRim` is 0.8 or more.
  return edge * edge * (0.06f + 0.34f * Saturate(Dot(n, toRim) + 0.2f));
}

}  // namespace

void LightVertices(const SkinPose& pose, std::span<const Vec4> colors, const Surroundings& surroundings,
                   const View& view, std::vector<Vec4>& lights) {
  const LightRig& rig = view.light;
  const Vec3 toRim = view.RimDirection();
  const std::size_t count = pose.positions.size();
  // The last group writes all its lanes, even past `count`, so there is spare room until the final
  // resize. With 8 lanes and 1001 vertices, it writes 1000 to 1007.
  lights.resize(count + Lanes::size());
  // Otherwise a group could run over the end of its piece and write lights that belong to the next
  // one.
  static_assert(kVerticesAPiece % Lanes::size() == 0);
  ParallelFor(count, kVerticesAPiece, [&](std::size_t begin, std::size_t end) {
    for (std::size_t first = begin; first < end; first += Lanes::size()) {
      const LaneVectors p = Gather(pose.positions, first), n = Gather(pose.normals, first);
      // Only normals with y below 0.4 darken, and those straight down darken fully.
      const Lanes nearGround = Smooth(1.0f - (p.y - surroundings.groundHeight) / kGroundReach) * Saturate(0.4f - n.y);
      Lanes open = (1.0f - 0.6f * nearGround) * SkyVisibility(p, n, surroundings.spheres);
      if (!colors.empty()) open *= Gather(colors, first, 3);

      const LaneVectors lifted{p.x + n.x * kSkinOffset, p.y + n.y * kSkinOffset, p.z + n.z * kSkinOffset};
      // The wrap carries light past the edge: a normal at right angles to the key still gets 0.25
      // / 1.25 = 0.2, and none is left at a dot product of -0.25.
      const Lanes key = Saturate((Dot(n, rig.keyDirection) + kKeyWrap) / (1.0f + kKeyWrap)) *
                        Mix(kKeyInShadow, 1.0f, KeyVisibility(lifted, rig.keyDirection, surroundings.spheres));

      const Lanes facing = FacingCamera(p, n, view.Position());
      // The fill gives way to the key: at a key of 0.5 a quarter of it remains.
      const Lanes fill = kFill * facing * (1.0f - key) * (1.0f - key) * open;

      Lanes channels[Vec4::length()];
      for (int c = 0; c < Vec3::length(); ++c) {
        const Lanes ambient = Mix(rig.bounce[c], rig.sky[c], n.y * 0.5f + 0.5f) * Mix(kCreaseTint[c], 1.0f, open);
        // A weak key is tinted most: at 0.2 the last channel is scaled by 0.7 + 0.3 * 0.2 = 0.76,
        // while the first stays at 1.
        const Lanes direct = key * Mix(kTerminatorTint[c], 1.0f, key) * Mix(0.5f, 1.0f, open);
        // The square root takes the linear sum to display space, so 0.25 becomes 0.5.
        channels[c] = sqrt(ambient + rig.key[c] * (direct + fill));
      }
      channels[3] = RimStrength(n, facing, toRim) * open * open;
      for (std::size_t lane = 0; lane < Lanes::size(); ++lane) {
        for (int c = 0; c < Vec4::length(); ++c) lights[first + lane][c] = channels[c][lane];
      }
    }
  });
  lights.resize(count);
}

}  // namespace engine
