/*
 * Decides when the game's day changes and measures the time between two stored moments. Moments
 * are written through `WriteMoment` and read back through `ReadTicks`, which add and remove the
 * same bits for the kind of time. The calendar is reckoned in local time, but what is stored and
 * compared is universal time. A context has to be filled by `CopyHandoverContextFirst` or a
 * success of `IsNewDate` before it means anything.
 */
#include "game/save/user/day_clock.h"

#include <algorithm>
#include <bit>

#include "engine/core/wall_clock.h"
#include "game/save/clock_span.h"
#include "game/save/stream/data_stream.h"

namespace game::Tovik::Android {
namespace {

using engine::DateTime;
using engine::WallClock;

constexpr std::int64_t kUniversalKind = std::int64_t{1} << 62;
constexpr std::int64_t kTicksMask = kUniversalKind - 1;

std::int64_t ReadTicks(engine::ByteView buffer) { return DataStream(buffer).ReadInt64() & kTicksMask; }

/// The universal time at which the local clock shows so many hours after today's midnight.
DateTime TodayAt(std::int64_t hours) {
  const engine::CivilTime now = WallClock::LocalNow().Civil();
  // The hours are added to the local date before the conversion, so 30 means six in the morning on
  // tomorrow's local clock.
  return WallClock::ToUtc(DateTime::From({now.year, now.month, now.day})
                              .AddSeconds(static_cast<double>(hours * ClockSpan::kSecondsPerHour)));
}

void WriteMoment(std::span<std::uint8_t> buffer, DateTime universal) {
  using Image = std::array<std::uint8_t, Time::CLOCK_SNAP_SHOT_SIZE>;
  if (buffer.size() != Time::CLOCK_SNAP_SHOT_SIZE) return;
  std::ranges::copy(std::bit_cast<Image>(universal.ticks | kUniversalKind), buffer.begin());
}

}  // namespace

void Time::CopyHandoverContextFirst(std::span<std::uint8_t> context) { WriteMoment(context, TodayAt(0)); }

Time::Result Time::IsNewDate(std::span<std::uint8_t> context) {
  if (context.size() != GetHandoverContextSize()) return Result::Error;
  if (WallClock::UtcNow().ticks < ReadTicks(context)) return Result::NotTiming;
  // Checked on Monday at 22:00, this gives 24 + 6 = 30 hours after Monday's midnight, which is
  // Tuesday at 06:00.
  WriteMoment(context, TodayAt(ClockSpan::kHoursPerDay + NEW_DATE_PERIOD_HOUR));
  return Result::Success;
}

void Time::GetCurrentClockSnapShot(std::span<std::uint8_t> snapShot) { WriteMoment(snapShot, WallClock::UtcNow()); }

std::int64_t Time::DiffClockSnapShot(engine::ByteView from, engine::ByteView to) {
  constexpr std::int64_t kHalf = DateTime::kTicksPerSecond / 2;
  // Both values are below 2 to the power of 62, so the difference cannot overflow.
  const std::int64_t ticks = ReadTicks(to) - ReadTicks(from);
  const std::int64_t whole = std::abs(ticks) / DateTime::kTicksPerSecond;
  const std::int64_t rest = std::abs(ticks) % DateTime::kTicksPerSecond;
  // 2.5 seconds give 2 and 3.5 give 4. The sign is put back last, so -2.5 gives -2.
  const bool roundsUp = rest > kHalf || (rest == kHalf && whole % 2 == 1);
  const std::int64_t seconds = roundsUp ? whole + 1 : whole;
  return ticks < 0 ? -seconds : seconds;
}

}  // namespace game::Tovik::Android
