#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/data_asset.h"
#include "game/foundation/tables/param_so.h"

// What care and play are worth, and how fast a pet and its owner grow.

namespace game {

enum class PointActionType : int32_t { Touch, Toy, ToyAll, Feather, Disc, Praise, DiscGame, Walk, Food, Water, None };

/// How much of a meal was eaten.
enum class AnimalMealResult : int32_t { All, Part, None };

/// Every list is indexed by the pet's level minus 1.
class LevelTableParamSO final : public engine::DataAsset {
 public:
  std::vector<int32_t> exp;  ///< Needed to leave the level; 0 at the top.
  std::vector<float> pointCorrect;
  std::vector<float> ticketCorrect;

  void Declare(engine::Fields& f) override;
};

/// The reward of one action, found by `type`, `param0` and `param1`.
struct PointTableParam {
  PointActionType type = PointActionType::Touch;
  int32_t param0 = 0;  ///< Level, class or sub-kind of the action.
  int32_t param1 = 0;  ///< The rank in a competition, otherwise 0.
  int32_t expBase = 0;
  int32_t expAdd = 0;  ///< Per liking count.
  int32_t pointBase = 0;
  int32_t pointLvCorrection = 0;  ///< Weight of the level table's `pointCorrect`.
  int32_t ticketCount = 0;
  float ticketBase = 0;            ///< Chance, 0 to 1.
  int32_t ticketLvCorrection = 0;  ///< Weight of the level table's `ticketCorrect`.

  void Declare(engine::Fields& f);
};

struct PointFoodCorrectParam {
  AnimalMealResult result = AnimalMealResult::All;
  float correct = 0;  ///< Factor on the meal's reward.

  void Declare(engine::Fields& f);
};

/// One level of the owner. Rows ascend.
struct PlayerPointParam {
  int32_t lv = 0;
  int32_t exp = 0;   ///< At which the level starts.
  int32_t bone = 0;  ///< Lottery bones given on reaching it.
  int32_t room = 0;  ///< Rooms opened on reaching it.

  void Declare(engine::Fields& f);
};

class PointTableParamSO final : public ParamSO<PointTableParam> {};
class PointFoodCorrectParamSO final : public ParamSO<PointFoodCorrectParam> {};
class PlayerPointParamSO final : public ParamSO<PlayerPointParam> {};

}  // namespace game
