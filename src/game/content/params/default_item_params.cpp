/*
 * Binds the rows for the starting items and for the tricks taught by voice.
 */
#include "game/content/params/default_item_params.h"

#include "engine/core/fields.h"

namespace game {

ENGINE_DATA_ASSET(DefaultItemsParamSO);
ENGINE_DATA_ASSET(TrainingActionParamSO);

void DefaultItemsParam::Declare(engine::Fields& f) {
  f("UniqueId", UniqueId);
  // 11 marks a shape and 12 a trick, as the constants in the struct say.
  f("Category", Category);
  f("ItemId", ItemId);
}

void TrainingActionParam::Declare(engine::Fields& f) {
  f("Id", Id);
  f("Training", Training);
  f("ItemId", ItemId);
}

}  // namespace game
