/*
 * Every draw comes from `Next`, which steps a 64-bit state and returns the top half of its
 * scrambled bits.
 */
#include "engine/core/random.h"

namespace engine {

// SplitMix64: neighbouring seeds give unrelated streams.
std::uint32_t RandomStream::Next() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomStream::Value() {
  constexpr std::uint32_t kTop = (1 << 23) - 1;
  // 23 bits fit a float exactly, so 0 and 1 can both come up.
  return static_cast<float>(Next() & kTop) / kTop;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t count = std::int64_t{max} - min;
  // Scales the draw without a division: with a count of 6, a draw of 2^31 gives 3.
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * count >> 32));
}

Vec2 RandomStream::InsideUnitCircle() {
  while (true) {
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    // Redrawing the corners of the square keeps the points evenly spread.
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (SquaredLength(point) <= 1) return point;
  }
}

}  // namespace engine
