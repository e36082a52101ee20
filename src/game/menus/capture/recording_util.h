#pragma once

#include "engine/core/math.h"

namespace game {

/// The four sizes of photos and videos, in pixels, and which of them is chosen.
class RecordingUtil {
 public:
  static constexpr int getRecordingSizeLength() { return 4; }

  static engine::Vec2 getRecordingSize() { return getRecordingSize(nowType); }
  static engine::Vec2 getRecordingSize(int format);
  /// The first two are fixed; the others are the largest portrait picture on all of `display`, and on 80 % of it.
  static engine::Vec2 getRecordingSize(int format, engine::Vec2 display);
  /// The chosen width as a share of the first.
  static float getRecordingScale() { return getRecordingSize().x / getRecordingSize(0).x; }

  /// Clamps it.
  static void changeRecordingType(int format);
  /// To the next, and from the last to the first.
  static void changeRecordingType();
  static void setRecordingType(int format) { nowType = format; }

 private:
  static inline int nowType = 0;
};

}  // namespace game
