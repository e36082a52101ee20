#pragma once

#include <cstdint>

#include "game/content/pet_kinds.h"
#include "game/foundation/tables/param_so.h"

namespace game {

/// A coat-pattern shape or a trick that every player has from the start.
struct DefaultItemsParam {
  static constexpr int32_t kShapeCategory = 11;
  static constexpr int32_t kTrainingCategory = 12;

  int32_t UniqueId = 0;
  int32_t Category = 0;
  int32_t ItemId = 0;

  void Declare(engine::Fields& f);
};

/// A trick that can be taught by voice.
struct TrainingActionParam {
  int32_t Id = 0;
  EActions Training = EActions::None;
  int32_t ItemId = 0;

  void Declare(engine::Fields& f);
};

class DefaultItemsParamSO final : public ParamSO<DefaultItemsParam> {};
class TrainingActionParamSO final : public ParamSO<TrainingActionParam> {};

}  // namespace game
