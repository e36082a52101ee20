#pragma once

#include "engine/core/math.h"

namespace engine {

/// One finger on the interface. Positions are in screen units.
struct PointerEvent {
  int id = 0;
  Vec2 position;
  Vec2 delta;  ///< Since the previous event.
  Vec2 pressPosition;
};

/// A component that derives from this hears of presses on its element, and on those below it that have no such
/// component of their own. It keeps the finger until it lifts, wherever that is.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also when another element takes the finger for a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, when the finger lifted over the element that it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

/// Likewise for a finger that has moved away from where it pressed.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

/// Likewise for the mouse wheel, which then does not pinch.
class WheelHandler {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace engine
