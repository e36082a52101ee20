/*
 * Makes smooth noise, cell offsets and streaks from hashes of lattice cells; Streaks is a weighted
 * sum of Noise along a line.
 */
#include "bake/geometry/noise.h"

namespace bake {
namespace {

/// Faster than the library's floor on processors without a rounding instruction.
glm::ivec3 CellOf(Vec3 p) {
  // The cast rounds towards zero: -1.5 gives -1, which is greater, so 1 is taken off to reach -2.
  // An exact -2 stays.
  const glm::ivec3 truncated(p);
  return truncated - glm::ivec3(glm::lessThan(p, Vec3(truncated)));
}

}  // namespace

float Noise(Vec3 p) {
  const glm::ivec3 cell = CellOf(p);
  Vec3 f = p - Vec3(cell);
  // Flattens the blend at both ends, so that no crease shows where cells meet.
  f = f * f * (3.0f - 2.0f * f);
  const auto row = [&](int y, int z) {
    return Mix(LatticeHash(cell + glm::ivec3(0, y, z)), LatticeHash(cell + glm::ivec3(1, y, z)), f.x);
  };
  return 2 * Mix(Mix(row(0, 0), row(1, 0), f.y), Mix(row(0, 1), row(1, 1), f.y), f.z) - 1;
}

Vec3 CellOffset(Vec3 p) {
  constexpr float kJitter = 0.7f;
  // The half step back picks the eight cells whose centres surround p.
  const glm::ivec3 base = CellOf(p - 0.5f);
  Vec3 nearest(9);
  for (int corner = 0; corner < 8; ++corner) {
    const glm::ivec3 cell = base + glm::ivec3(corner & 1, (corner >> 1) & 1, corner >> 2);
    const Vec3 jitter(LatticeHash(cell, 1), LatticeHash(cell, 2), LatticeHash(cell, 3));
    const Vec3 offset = p - Vec3(cell) - 0.5f - kJitter * (jitter - 0.5f);
    if (glm::dot(offset, offset) < glm::dot(nearest, nearest)) nearest = offset;
  }
  return nearest;
}

float Streaks(Vec3 p, Vec3 flow, float width) {
  constexpr int kReach = 3;
  constexpr float kStride = 0.9f;
  constexpr float kTypicalPeak = 5.5f;
  float sum = 0;
  for (int i = -kReach; i <= kReach; ++i) {
    // The weights run 1, 2, 3, 4, 3, 2, 1 and add up to 16, more than kTypicalPeak, so the result
    // is not bounded by 1.
    sum += Noise(p / width + flow * (static_cast<float>(i) * kStride)) * static_cast<float>(kReach + 1 - std::abs(i));
  }
  return sum / kTypicalPeak;
}

}  // namespace bake
