#pragma once

#include <span>

#include "engine/ui/element.h"

namespace engine {

class Canvas;
class RenderTexture;

/// Everything on every canvas, as the frame loop and the scripts see it.
class Interface {
 public:
  /// The frame's input phase: sends presses, clicks and drags.
  static void RouteInput();
  /// After the late updates: arranges the layout groups and moves every element to its anchors.
  static void LayOut();

  /// Draws the display's canvases, or one canvas, over what `target` holds. `onBlack` says that it holds only opaque
  /// black, as the screen does that the display hides, which spares laying what lies below the cameras' pictures.
  static void Draw(RenderTexture& target, bool onBlack = false);
  static void Draw(Canvas& canvas, RenderTexture& target);

  /// What the display shows, bottom first. The list lasts until the next call of this class.
  static std::span<const Element> Elements();
  /// The topmost element that takes a tap at `point`, if any; it lasts as long.
  static const Element* HitTest(Vec2 point);
  /// Whether the display shows something opaque over the whole screen, so that nothing beneath it can be seen.
  static bool HidesScreen();
  /// Whether nobody sees `graphic`: it is not shown, or something opaque over the whole screen lies above it.
  static bool IsHidden(const Graphic& graphic);
};

}  // namespace engine
