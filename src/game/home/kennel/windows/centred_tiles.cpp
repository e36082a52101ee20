/*
 * Arranges tiles in centred rows. `TilePlan::For` works out the cells from numbers alone, and
 * `CentredTiles` applies them to its active children whenever their count or the view's size
 * changes.
 */
#include "game/home/kennel/windows/centred_tiles.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace game {

using engine::Rect;
using engine::Vec2;

ENGINE_COMPONENT(CentredTiles);

TilePlan TilePlan::For(int count, Vec2 view, Vec2 cell, float gap, Vec2 margin) {
  TilePlan plan{.height = view.y};
  if (count <= 0) return plan;
  const Vec2 step = cell + gap;
  // The last tile of a row has no gap after it, so one gap is added to the width. A view 1000 wide
  // with cells of 222 and gaps of 24 takes 1024 / 246, so 4 across; 5 tiles then need 2 rows, of 3
  // and 2. A view narrower than one tile still gets 1.
  const int across = std::max(1, engine::FloorToInt((view.x - 2 * margin.x + gap) / step.x));
  plan.rows = (count + across - 1) / across;
  plan.columns = (count + plan.rows - 1) / plan.rows;

  const float tall = static_cast<float>(plan.rows) * step.y - gap;
  plan.height = std::max(view.y, tall + 2 * margin.y);
  // Y grows upwards here, so rows are placed downwards from the top of the centred block.
  const float top = plan.height - (plan.height - tall) / 2;
  for (int row = 0; row < plan.rows; ++row) {
    const int inRow = std::min(plan.columns, count - row * plan.columns);
    const float left = (view.x - (static_cast<float>(inRow) * step.x - gap)) / 2;
    for (int column = 0; column < inRow; ++column) {
      const Vec2 corner(left + static_cast<float>(column) * step.x, top - static_cast<float>(row) * step.y - cell.y);
      plan.cells.push_back({corner, corner + cell});
    }
  }
  return plan;
}

void CentredTiles::Declare(engine::Fields& fields) {
  fields("cellSize", _cellSize);
  fields("gap", _gap);
  fields("margin", _margin);
}

/// Again only when the tiles or the view have changed, so that a resting grid costs nothing.
void CentredTiles::LateUpdate() {
  engine::Node& node = GetNode();
  if (!node.Parent()) return;
  const Vec2 view = engine::RectOf(*node.Parent()).Size();
  const int count = static_cast<int>(std::ranges::count_if(node.Children(), &engine::Node::IsActive));
  if (count == _arrangedCount && view == _arrangedView) return;
  _arrangedCount = count;
  _arrangedView = view;

  const TilePlan plan = TilePlan::For(count, view, _cellSize, _gap, _margin);
  engine::RectTransform& content = node.GetOrAdd<engine::RectTransform>();
  content.SetSize({content.Size().x, plan.height});
  // Read after `SetSize`, since the plan counts from (0, 0) while the content's own rectangle may
  // begin elsewhere.
  const Vec2 origin = content.LocalRect().min;
  auto cell = plan.cells.begin();
  for (engine::Node* child : node.Children()) {
    if (!child->IsActive()) continue;
    child->GetOrAdd<engine::RectTransform>().Place({origin + cell->min, origin + cell->max});
    ++cell;
  }
}

}  // namespace game
