#pragma once

#include <cstdint>

namespace game {

/// A span of whole seconds, split as a clock shows it. The parts hold its length, and `negative` its sign.
struct ClockSpan {
  static constexpr std::int64_t kSecondsPerMinute = 60;
  static constexpr std::int64_t kMinutesPerHour = 60;
  static constexpr std::int64_t kHoursPerDay = 24;
  static constexpr std::int64_t kSecondsPerHour = kMinutesPerHour * kSecondsPerMinute;
  static constexpr std::int64_t kSecondsPerDay = kHoursPerDay * kSecondsPerHour;

  static constexpr ClockSpan Of(std::int64_t seconds) {
    const std::int64_t length = seconds < 0 ? -seconds : seconds;
    return {.negative = seconds < 0,
            .days = length / kSecondsPerDay,
            .hours = length / kSecondsPerHour % kHoursPerDay,
            .minutes = length / kSecondsPerMinute % kMinutesPerHour,
            .seconds = length % kSecondsPerMinute};
  }

  /// The remainder is dropped towards zero, so a clock set back by 90 s reads -1 minute and one of -59 s reads 0.
  static constexpr std::int64_t WholeMinutes(std::int64_t seconds) { return seconds / kSecondsPerMinute; }

  static constexpr std::int64_t SecondsOf(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
    return hours * kSecondsPerHour + minutes * kSecondsPerMinute + seconds;
  }

  bool negative = false;
  std::int64_t days = 0;
  std::int64_t hours = 0;  ///< 0 to 23.
  std::int64_t minutes = 0;
  std::int64_t seconds = 0;
};

}  // namespace game
