#pragma once

#include <cstdint>

#include "bake/geometry/shaping.h"

namespace bake {

/// A fixed random number in [0, 1) for a lattice point.
inline float LatticeHash(glm::ivec3 cell, uint32_t seed = 0) {
  const glm::uvec3 c(cell);
  uint32_t h = (c.x * 0x8da6b343u) ^ (c.y * 0xd8163841u) ^ (c.z * 0xcb1ab31fu) ^ (seed * 0x9e3779b9u);
  h = (h ^ (h >> 15)) * 0x2c1b3c6du;
  h = (h ^ (h >> 12)) * 0x297a2d39u;
  return static_cast<float>(h >> 8) / 16777216.0f;
}

/// Smooth value noise in [-1, 1], with features one unit wide.
float Noise(Vec3 p);

/// The offset of `p` from the nearest point of a jittered unit lattice.
Vec3 CellOffset(Vec3 p);

/// Noise smeared along the unit direction `flow` into strands `width` wide, roughly in [-1, 1].
float Streaks(Vec3 p, Vec3 flow, float width);

}  // namespace bake
