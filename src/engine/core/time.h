#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// Game time, in seconds. It stands still within a step of the world, and every step is `kFrameSeconds` long, however
/// many frames a second are drawn.
class Time {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;
  /// A longer frame counts as this long, so that a hitch of seconds (a dialog of the system, a debugger) does not
  /// throw every motion to its end at once. Physics keeps itself safe with steps of its own.
  static constexpr float kLongestFrame = 1.0f / 3;

  static std::int64_t Frame() { return _frame; }
  static double Now() { return _now; }
  static float Delta() { return _delta; }

  /// The same without `Scale`, so they run on while the game is paused.
  static double UnscaledNow() { return _unscaledNow; }
  static float UnscaledDelta() { return _unscaledDelta; }

  static float Scale() { return _scale; }
  /// Takes effect at the next frame.
  static void SetScale(float scale) { _scale = scale; }
  /// Frames a second that the window's loop aims at, at most 60; 0 or less aims at 60.
  static int TargetFrameRate() { return _targetFrameRate; }
  static void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

  /// For the frame loop.
  static void BeginFrame(float elapsed) {
    ++_frame;
    _unscaledDelta = std::min(elapsed, kLongestFrame);
    _delta = _unscaledDelta * _scale;
    _unscaledNow += _unscaledDelta;
    _now += _delta;
  }

 private:
  static inline std::int64_t _frame = 0;
  static inline double _now = 0;
  static inline double _unscaledNow = 0;
  static inline float _delta = kFrameSeconds;
  static inline float _unscaledDelta = kFrameSeconds;
  static inline float _scale = 1;
  static inline int _targetFrameRate = 60;
};

}  // namespace engine
