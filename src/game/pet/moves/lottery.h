#pragma once

#include <optional>

#include "engine/core/random.h"

namespace game {

/// Draws from 0 to `total`, both included, and takes the weights off it in order. The index at which nothing is left
/// wins, so a draw of 0 takes the first whatever its weight, and rounding may leave no winner.
template <typename WeightOf>
std::optional<int> DrawByWeight(int count, float total, WeightOf weightOf) {
  float left = engine::Random::Range(0.0f, total);
  for (int index = 0; index < count; ++index) {
    left -= weightOf(index);
    if (left <= 0) return index;
  }
  return std::nullopt;
}

inline constexpr float kPercent = 100;

inline std::optional<int> DrawEvenly(int count) {
  return DrawByWeight(count, kPercent, [count](int) { return kPercent / static_cast<float>(count); });
}

/// True half of the time.
inline bool DrawsNegative() { return engine::Random::Range(-1.0f, 1.0f) < 0; }

/// A span of seconds or speeds to draw from, both ends included.
struct Spread {
  float min;
  float max;

  float Draw() const { return engine::Random::Range(min, max); }
};

}  // namespace game
