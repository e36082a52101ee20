#pragma once

#include "engine/core/date_time.h"

namespace engine {

/// The clock on the player's wall: the system's, unless a script or a test has set it.
class WallClock {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow() { return ToLocal(UtcNow()); }
  static DateTime ToLocal(DateTime utc);
  static DateTime ToUtc(DateTime local);

  /// From now on the clock starts at `local`, in a zone of its own, and runs with the frames.
  static void Set(DateTime local, int utcOffsetMinutes = 0);
  /// Moves a clock that was set, forwards or back.
  static void Advance(double seconds);
};

}  // namespace engine
