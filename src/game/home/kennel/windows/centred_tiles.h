#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// Where a number of tiles of one size go in a view: as many to a row as its width takes, in as few rows as that
/// allows and with rows as long as each other as can be, every row centred. While the rows fit, the content is the
/// view and they stand in its middle; taller, the content grows downwards and they hang from its top.
struct TilePlan {
  static TilePlan For(int count, engine::Vec2 view, engine::Vec2 cell, float gap, engine::Vec2 margin);

  int columns = 0;
  int rows = 0;
  float height = 0;  ///< Of the content, in interface units.
  /// Row by row from the top left, in a space where the content runs from (0, 0) to (view width, height).
  std::vector<engine::Rect> cells;
};

/// Lays out the active children of its node by `TilePlan`, in the view that its parent is, and takes the height
/// of the content. The content hangs from the top of the view, for a `ScrollArea` to move when it is taller.
class CentredTiles final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;
  void LateUpdate() override;

 private:
  engine::Vec2 _cellSize{222, 204};
  float _gap = 24;
  engine::Vec2 _margin{0};  ///< Kept clear on each side, for marks that stand out of a tile.

  int _arrangedCount = -1;
  engine::Vec2 _arrangedView{0};
};

}  // namespace game
