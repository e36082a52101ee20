#pragma once

#include "engine/runtime/frame_loop.h"

namespace support {

inline void RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) engine::StepFrame();
}

inline void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / engine::Time::kFrameSeconds + 0.5f)); }

/// False when `seconds` of game time pass without the condition holding.
template <class Condition>
[[nodiscard]] bool RunUntil(Condition holds, float seconds = 30) {
  for (const double end = engine::Time::UnscaledNow() + seconds; !holds(); engine::StepFrame()) {
    if (engine::Time::UnscaledNow() >= end) return false;
  }
  return true;
}

}  // namespace support
