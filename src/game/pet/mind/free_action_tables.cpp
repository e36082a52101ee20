/*
 * Names the fields of the weighted rows and turns a draw into the next stance. After picks the
 * table by the present stance, and Lottery draws one row from it. The percentages must have been
 * worked out on loading before any draw.
 */
#include "game/pet/mind/free_action_tables.h"

namespace game {

ENGINE_DATA_ASSET(FreeActionStance_StandParamSO);
ENGINE_DATA_ASSET(FreeActionStance_SitParamSO);
ENGINE_DATA_ASSET(FreeActionStance_LieParamSO);
ENGINE_DATA_ASSET(FreeActionStance_SleepParamSO);
ENGINE_DATA_ASSET(FreeActionStance_InteriorParamSO);
ENGINE_DATA_ASSET(FreeActionTable_StandParamSO);
ENGINE_DATA_ASSET(FreeActionTable_SitParamSO);
ENGINE_DATA_ASSET(FreeActionTable_LieParamSO);
ENGINE_DATA_ASSET(FreeActionTable_SleepParamSO);
ENGINE_DATA_ASSET(FreeActionTable_AngerParamSO);

void FreeActionStanceParam::Declare(engine::Fields& fields) {
  fields.Required("stance", stance);
  fields("weight", weight);
}

void FreeActionTableParam::Declare(engine::Fields& fields) {
  fields.Required("type", type);
  fields("weight", weight);
  fields("continueMin", continueMin);
  fields("continueMax", continueMax);
  fields("param0", param0);
}

StanceType FreeActionStanceBase::Lottery() const {
  const Entry* drawn = Draw();
  // NUM makes the free-time loop try again on the next frame.
  return drawn ? drawn->value : StanceType::NUM;
}

const FreeActionStanceBase& FreeActionTables::After(StanceType stance) const {
  switch (stance) {
    case StanceType::Sit:
      return *_stanceSitParam;
    case StanceType::Lie:
      return *_stanceLieParam;
    case StanceType::Sleep:
      return *_stanceSleepParam;
    case StanceType::Interior:
      return *_stanceInterorParam;
    // Covers Stand, which is also the stance a new mind begins with, and NUM.
    default:
      return *_stanceStandParam;
  }
}

}  // namespace game
