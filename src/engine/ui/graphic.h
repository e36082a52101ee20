#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// Something that fills its element's rectangle. By itself it paints nothing; see `TapArea`.
class Graphic : public Component {
 public:
  void Declare(Fields& fields) override;

  /// `rect` is in the node's own space, as is everything given to the painter.
  virtual void Paint(Painter& /*painter*/, const Rect& /*rect*/) {}
  /// Whether nothing behind its rectangle can be made out.
  virtual bool IsOpaque() const { return false; }

  Color color = kWhite;
  bool takesTaps = false;  ///< A tap on it goes to the nearest control above it in the tree, and to nothing behind.
  float tapMargin = 0;     ///< How far beyond its rectangle a tap still counts.
};

/// An unseen area that takes taps.
class TapArea final : public Graphic {
 public:
  TapArea() { takesTaps = true; }
};

}  // namespace engine
