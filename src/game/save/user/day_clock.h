#pragma once

#include <cstdint>
#include <span>

#include "engine/core/bytes.h"

namespace game::Tovik::Android {

/// The game's own calendar, in which a day begins at six in the morning.
///
/// Moments are kept as they lie in the user file: eight little-endian bytes with the ticks of universal time in
/// bits 0 to 61, and the kind of time above them. A buffer of another size is never touched.
class Time {
 public:
  static constexpr int NEW_DATE_PERIOD_HOUR = 6;
  static constexpr std::size_t CLOCK_SNAP_SHOT_SIZE = 8;

  enum class Result { Success = 0, NotTiming = 1, Penalty = 2, Error = -1, EmptyBuffer = -2 };

  /// A context holds the moment of the next change of day.
  static constexpr std::size_t GetHandoverContextSize() { return CLOCK_SNAP_SHOT_SIZE; }
  /// Writes the midnight that began today, so that the first check finds a new day.
  static void CopyHandoverContextFirst(std::span<std::uint8_t> context);
  /// `Success` once the context's moment has come; the context then moves on to the next calendar day's morning.
  static Result IsNewDate(std::span<std::uint8_t> context);

  static constexpr std::size_t GetClockSnapShotSize() { return CLOCK_SNAP_SHOT_SIZE; }
  static void GetCurrentClockSnapShot(std::span<std::uint8_t> snapShot);
  /// Seconds from the first moment to the second, a half rounded to the even number.
  static std::int64_t DiffClockSnapShot(engine::ByteView from, engine::ByteView to);
};

}  // namespace game::Tovik::Android
