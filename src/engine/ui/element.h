#pragma once

#include "engine/core/math.h"

namespace engine {

class Graphic;

/// A graphic as it stands on the screen at this moment, with all that it inherits from the nodes above it.
struct Element {
  /// Whether a tap at `point` (screen units) lands on it.
  bool Catches(Vec2 point) const;
  /// The part of its box that is not clipped away; its size is not positive when nothing is left.
  Rect VisibleBounds() const;
  /// Where its letters lie, for a text that says something; its visible bounds otherwise.
  Rect InkBounds() const;

  Graphic* graphic = nullptr;
  Rect rect;  ///< In the node's own space.
  Mat4 toScreen;
  Rect clip;  ///< Screen units.
  float alpha = 1;
  bool muted = false;
  bool blocksTaps = true;
  bool interactable = true;
};

Rect Intersection(const Rect& a, const Rect& b);

}  // namespace engine
