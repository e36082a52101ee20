/*
 * Gives the time from the system clock or, once a time has been set, from stored ticks and a fixed
 * offset. Local time is derived from UTC by adding the offset that holds at that moment.
 */
#include "engine/core/wall_clock.h"

#include <atomic>
#include <ctime>

namespace engine {
namespace {

std::atomic<bool> isSet = false;
std::atomic<std::int64_t> setUtcTicks = 0;
std::atomic<int> setOffsetSeconds = 0;

long OffsetSecondsAt(DateTime utc) {
  if (isSet) return setOffsetSeconds;
  const std::time_t moment = utc.UnixSeconds();
  std::tm local{};
  // The offset is in seconds east of UTC, summer time included; a failed conversion counts as no
  // offset.
  return localtime_r(&moment, &local) ? local.tm_gmtoff : 0;
}

}  // namespace

DateTime WallClock::UtcNow() {
  if (isSet) return {setUtcTicks};
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  return DateTime::FromUnixSeconds(now.tv_sec).AddSeconds(static_cast<double>(now.tv_nsec) * 1e-9);
}

DateTime WallClock::ToLocal(DateTime utc) { return utc.AddSeconds(OffsetSecondsAt(utc)); }

DateTime WallClock::ToUtc(DateTime local) {
  // The offset depends on the answer when summer time is near, so guess first.
  const DateTime guess = local.AddSeconds(-OffsetSecondsAt(local));
  return local.AddSeconds(-OffsetSecondsAt(guess));
}

void WallClock::Set(DateTime local, int utcOffsetMinutes) {
  setOffsetSeconds = utcOffsetMinutes * 60;
  setUtcTicks = local.AddSeconds(-setOffsetSeconds).ticks;
  // Raised last, so that a thread that first sees the flag also finds the offset and the ticks in
  // place.
  isSet = true;
}

void WallClock::Advance(double seconds) { setUtcTicks += DateTime().AddSeconds(seconds).ticks; }

}  // namespace engine
