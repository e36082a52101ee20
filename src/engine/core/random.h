#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A stream of draws that one seed repeats on every machine. Not for secrets.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : _state(seed) {}

  /// 0 to 1, both included.
  float Value();
  /// Both ends included.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// The top is excluded; an empty range gives `min`.
  int Range(int min, int max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  std::uint32_t Next();

  std::uint64_t _state;
};

/// The game's stream, for the main thread. What only shows, such as particles, keeps a stream of its own, so that
/// drawing a frame never changes a run.
class Random {
 public:
  static void Seed(std::uint64_t seed) { _stream = RandomStream(seed); }
  static float Value() { return _stream.Value(); }
  static float Range(float min, float max) { return _stream.Range(min, max); }
  static int Range(int min, int max) { return _stream.Range(min, max); }
  static Vec2 InsideUnitCircle() { return _stream.InsideUnitCircle(); }
  static Vec3 InsideUnitSphere() { return _stream.InsideUnitSphere(); }

 private:
  static inline RandomStream _stream{1};
};

}  // namespace engine
