#pragma once

#include "engine/core/math.h"

namespace engine {

/// The game's portrait screen. Positions on it are in screen units, 1080 x 1920 with the origin at the lower left,
/// whatever the size of the window, so that a swipe means the same everywhere. Only drawing deals in real pixels.
class Screen {
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  static Vec2 Size() { return {kWidth, kHeight}; }
  /// The width in pixels of a picture of the whole screen that is `height` pixels high.
  static int WidthFor(int height) { return height * kWidth / kHeight; }

  /// The size in real pixels of the letter-boxed area that shows the screen.
  static int PixelWidth();
  static int PixelHeight();
  static void SetPixelSize(int width, int height);
};

}  // namespace engine
