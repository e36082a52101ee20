/*
 * Binds the tables for rewards and growth to their columns.
 */
#include "game/content/params/reward_params.h"

#include "engine/core/fields.h"

namespace game {

ENGINE_DATA_ASSET(LevelTableParamSO);
ENGINE_DATA_ASSET(PointTableParamSO);
ENGINE_DATA_ASSET(PointFoodCorrectParamSO);
ENGINE_DATA_ASSET(PlayerPointParamSO);

void LevelTableParamSO::Declare(engine::Fields& f) {
  // Counts what one level takes, whereas `exp` in `PlayerPointParam` is the total at which a level
  // starts.
  f("exp", exp);
  f("pointCorrect", pointCorrect);
  f("ticketCorrect", ticketCorrect);
}

void PointTableParam::Declare(engine::Fields& f) {
  f("type", type);
  f("param0", param0);
  f("param1", param1);
  f("expBase", expBase);
  // With a base of 10 and 2 here, a liking count of 3 makes 16 before other factors.
  f("expAdd", expAdd);
  f("pointBase", pointBase);
  f("pointLvCorrection", pointLvCorrection);
  f("ticketCount", ticketCount);
  f("ticketBase", ticketBase);
  f("ticketLvCorrection", ticketLvCorrection);
}

void PointFoodCorrectParam::Declare(engine::Fields& f) {
  f("result", result);
  f("correct", correct);
}

void PlayerPointParam::Declare(engine::Fields& f) {
  f("lv", lv);
  f("exp", exp);
  f("bone", bone);
  f("room", room);
}

}  // namespace game
