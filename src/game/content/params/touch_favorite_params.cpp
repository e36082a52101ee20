/*
 * Splits the touch table by type and liking, then draws one liked and one disliked place from a
 * pair of groups by weight. `Init` has to run first, because the draws and the strength lookups
 * read the groups and not the rows.
 */
#include "game/content/params/touch_favorite_params.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace game {

ENGINE_DATA_ASSET(AnimalTouchFavoriteTableParamSO);

void AnimalTouchFavoriteTableParam::Declare(engine::Fields& f) {
  f("type", type);
  f("favorite", favorite);
  f("node", node);
  f("ratio", ratio);
  f("param", param);
}

void AnimalTouchFavoriteTableParamSO::Init() {
  _touchFavorite = _touchHate = _brushingFavorite = _brushingHate = {};
  for (const AnimalTouchFavoriteTableParam& row : _param) {
    // A row without weight joins no group, so its strength also reads as 0.
    if (row.ratio == 0) continue;
    Group& liked = row.type == TouchType::Touch ? _touchFavorite : _brushingFavorite;
    Group& disliked = row.type == TouchType::Touch ? _touchHate : _brushingHate;
    (row.favorite ? liked : disliked).push_back(row);
  }
}

AnimalTouchFavoriteTableParamSO::Spots AnimalTouchFavoriteTableParamSO::Draw(const Group& liked,
                                                                             const Group& disliked) {
  // Walks the running sum: with weights 0.5, 0.3 and 0.2, a draw of 0.6 passes 0.5 and stops at
  // 0.8, the second row.
  const auto nodeAt = [](const Group& group, float drawn) {
    float sum = 0;
    for (const AnimalTouchFavoriteTableParam& row : group) {
      sum += row.ratio;
      if (drawn <= sum) return row.node;
    }
    // Rounding can leave the sum just below the draw; the last row then takes it.
    return group.empty() ? AnimalTouchNode::None : group.back().node;
  };
  const AnimalTouchNode favorite = nodeAt(liked, engine::Random::Value());

  Group others = disliked;
  // One place cannot be both loved and hated, so the favorite leaves before the second draw, whose
  // range is the weight that remains.
  std::erase_if(others, [&](const AnimalTouchFavoriteTableParam& row) { return row.node == favorite; });
  float total = 0;
  for (const AnimalTouchFavoriteTableParam& row : others) total += row.ratio;
  return {favorite, nodeAt(others, engine::Random::Range(0.0f, total))};
}

int32_t AnimalTouchFavoriteTableParamSO::Strength(const Group& group, AnimalTouchNode node) {
  const auto row = std::ranges::find(group, node, &AnimalTouchFavoriteTableParam::node);
  return row == group.end() ? 0 : row->param;
}

}  // namespace game
