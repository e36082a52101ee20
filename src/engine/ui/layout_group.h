#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;
class Text;

/// Lines up its active children, left to right or top to bottom.
///
/// Along the line a child keeps its own length, but a text takes what it needs, and a child that is anchored to
/// stretch shares what is left. Texts give way when there is too little room. Across the line a child keeps its own
/// placing, within the padding if it stretches.
class LayoutGroup final : public Component {
 public:
  enum class Kind { Row, Column, Grid };
  enum class Align { Start, Center, End };

  void Declare(Fields& fields) override;

  /// The interface calls it once a frame; call it to measure the result at once.
  void Arrange();

  Kind kind = Kind::Row;
  Align align = Align::Center;  ///< Where the children gather along the line; in a grid, along each row.
  float gap = 24;
  Vec2 padding{0};
  bool fit = false;  ///< The group takes the length of its content; a grid, the height.
  float minLength = 0;
  float maxLength = 100000;
  int columns = 4;  ///< Of a grid.
  Vec2 cellSize{222, 204};

 private:
  struct Item {
    RectTransform* rect;
    Text* text;
    float length;
    bool shares;
  };

  int Axis() const { return kind == Kind::Row ? 0 : 1; }
  /// Fills `_items`, and returns the length of the content with its padding. `groupRect` is the group's own.
  float Measure(const Rect& inner, const Rect& groupRect);
  Item MeasureChild(RectTransform& child, const Rect& inner, const Rect& groupRect) const;
  void ArrangeLine(const Rect& inner, const Rect& groupRect, float spare);
  void ArrangeGrid(const Rect& inner, const Rect& groupRect);
  /// Within the padding of the group's rectangle.
  Rect Inside(const Rect& groupRect) const;
  float FitToContent();

  std::vector<Item> _items;  ///< Valid during `Arrange`.
};

}  // namespace engine
