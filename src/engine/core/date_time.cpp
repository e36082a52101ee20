/*
 * Converts between a count of ticks and calendar fields, with `std::chrono` doing the calendar's
 * part by way of Unix seconds. `Parse` checks the fields before it hands them to `From`, which
 * does not check them itself.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace engine {
namespace {

std::chrono::year_month_day DateOf(const CivilTime& civil) {
  return std::chrono::year(civil.year) / civil.month / civil.day;
}

}  // namespace

DateTime DateTime::From(const CivilTime& civil) {
  const std::chrono::sys_seconds midnight = std::chrono::sys_days(DateOf(civil));
  return FromUnixSeconds(midnight.time_since_epoch().count() + civil.hour * 3600 + civil.minute * 60 + civil.second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  CivilTime time;
  int length = 0;
  // Each `%n` notes how far the reading got: 16 characters without seconds, 19 with them. Text
  // left over, as in "2024-05-01T08:30x", makes the length differ and is refused below.
  std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d%n:%2d%n", &time.year, &time.month, &time.day, &time.hour,
              &time.minute, &length, &time.second, &length);
  const auto below = [](int value, int top) { return value >= 0 && value < top; };
  // `ok` refuses days that the month lacks, such as 30 February.
  if (length == 0 || length != std::ssize(text) || time.year < 1 || !DateOf(time).ok()) return std::nullopt;
  if (!below(time.hour, 24) || !below(time.minute, 60) || !below(time.second, 60)) return std::nullopt;
  return From(time);
}

CivilTime DateTime::Civil() const {
  using namespace std::chrono;
  const sys_seconds moment{seconds(ticks / kTicksPerSecond - kUnixEpochSeconds)};
  // Rounding down, not towards zero, keeps times before 1970 on their own day: one second before
  // it is 23:59:59 on 31 December 1969.
  const sys_days midnight = floor<days>(moment);
  const year_month_day date(midnight);
  const int second = static_cast<int>((moment - midnight).count());
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = second / 3600,
          .minute = second / 60 % 60,
          .second = second % 60};
}

}  // namespace engine
