#pragma once

#include <cstdint>
#include <vector>

#include "game/content/pet_kinds.h"
#include "game/foundation/tables/param_so.h"

namespace game {

enum class TouchType : int32_t { Touch, Brushing };

struct AnimalTouchFavoriteTableParam {
  TouchType type = TouchType::Touch;
  bool favorite = false;  ///< Liked rather than disliked.
  AnimalTouchNode node = AnimalTouchNode::None;
  float ratio = 0;    ///< Weight in the draw; the liked ones of a type add up to 1.
  int32_t param = 0;  ///< Strength of the reaction.

  void Declare(engine::Fields& f);
};

/// Draws where a pet loves and hates to be touched, and tells how strongly.
class AnimalTouchFavoriteTableParamSO final : public ParamSO<AnimalTouchFavoriteTableParam> {
 public:
  /// Sorts the rows into the four groups that everything below reads.
  void Init();

  /// Draws the four spots into a pet's save record.
  template <class Record>
  void Lot(Record& record) const {
    const Spots touch = Draw(_touchFavorite, _touchHate);
    const Spots brushing = Draw(_brushingFavorite, _brushingHate);
    using Node = decltype(record.favoriteTouchNode);
    record.favoriteTouchNode = static_cast<Node>(touch.favorite);
    record.hateTouchNode = static_cast<Node>(touch.hate);
    record.favoriteBrushingNode = static_cast<Node>(brushing.favorite);
    record.hateBrushingNode = static_cast<Node>(brushing.hate);
  }

  // The node's `param` in that group, or 0.
  int32_t GetTouchFavoriteCollection(AnimalTouchNode node) const { return Strength(_touchFavorite, node); }
  int32_t GetTouchHateCollection(AnimalTouchNode node) const { return Strength(_touchHate, node); }
  int32_t GetBrushingFavoriteCollection(AnimalTouchNode node) const { return Strength(_brushingFavorite, node); }
  int32_t GetBrushingHateCollection(AnimalTouchNode node) const { return Strength(_brushingHate, node); }

 private:
  using Group = std::vector<AnimalTouchFavoriteTableParam>;

  struct Spots {
    AnimalTouchNode favorite = AnimalTouchNode::None;
    AnimalTouchNode hate = AnimalTouchNode::None;
  };

  static Spots Draw(const Group& liked, const Group& disliked);
  static int32_t Strength(const Group& group, AnimalTouchNode node);

  Group _touchFavorite;
  Group _touchHate;
  Group _brushingFavorite;
  Group _brushingHate;
};

}  // namespace game
