#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct CivilTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// A moment, in ticks of 100 ns since 0001-01-01 00:00. Whether it is universal or local is for the holder to know.
struct DateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kUnixEpochSeconds = 62'135'596'800;

  static DateTime From(const CivilTime& civil);
  static DateTime FromUnixSeconds(std::int64_t seconds) { return {(seconds + kUnixEpochSeconds) * kTicksPerSecond}; }
  /// Reads 2027-01-10T13:00, with or without seconds.
  static std::optional<DateTime> Parse(std::string_view text);

  CivilTime Civil() const;
  /// The fraction is cut off towards zero.
  std::int64_t UnixSeconds() const { return (ticks - kUnixEpochSeconds * kTicksPerSecond) / kTicksPerSecond; }
  DateTime AddSeconds(double seconds) const { return {ticks + static_cast<std::int64_t>(seconds * kTicksPerSecond)}; }
  double SecondsSince(DateTime earlier) const { return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond; }

  auto operator<=>(const DateTime&) const = default;

  std::int64_t ticks = 0;
};

}  // namespace engine
