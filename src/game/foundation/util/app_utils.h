#pragma once

#include <bit>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/core/date_time.h"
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
  static std::int32_t FloatBuf2Int(float value) { return std::bit_cast<std::int32_t>(value); }

  /// No time zone enters into these.
  static std::int64_t GetUnixTime(engine::DateTime time) { return time.UnixSeconds(); }
  static engine::DateTime FromUnixTime(std::int64_t seconds) { return engine::DateTime::FromUnixSeconds(seconds); }

  /// The place to print from when following the content loader.
  static void BundleLog(std::string_view) {}
};

}  // namespace game
