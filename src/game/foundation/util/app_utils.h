#pragma once

#include <bit>
#include <cstdint>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {

class AppUtils {
 public:
  static constexpr char CURSOR_BUNDLE[] = "ui_cursor_group";

  /// Unlike `std::clamp`, it takes limits in the wrong order: `min` then wins below it.
  template <class T>
  static T RangeValue(T min, T max, T value) {
    return value < min ? min : value > max ? max : value;
  }

  /// One element, all equally likely. The list must not be empty.
  template <class List>
  static auto RandomValue(const List& list) {
    if (std::empty(list)) engine::Fatal("A draw from an empty list");
    return *std::next(std::begin(list), engine::Random::Range(0, static_cast<int>(std::size(list))));
  }

  static float IntBuf2Float(std::int32_t bits) { return std::bit_cast<float>(bits); }
};

}  // namespace game
