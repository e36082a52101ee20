/*
 * Ties the members of the three walk tables to the names under which their data is stored.
 */
#include "game/content/params/walkway_params.h"

#include "engine/core/fields.h"

namespace game {

ENGINE_DATA_ASSET(WalkwayPointParamSO);
ENGINE_DATA_ASSET(WalkwayPurposeParamSO);
ENGINE_DATA_ASSET(WalkwayTreasureParamSO);

// The quoted names belong to the data: a member may be renamed freely, but its string only
// together with the tables.
void WalkwayPointParam::Declare(engine::Fields& f) {
  f("group", group);
  f("spawnRange", spawnRange);
  f("side", side);
  f("type", type);
  f("weight", weight);
  f("irruptRange", irruptRange);
  f("irruptAngle", irruptAngle);
  f("lottery", lottery);
  f("treasureGroup", treasureGroup);
}

void WalkwayPurposeParam::Declare(engine::Fields& f) {
  f("range", range);
  f("search", search);
  f("marking", marking);
}

void WalkwayTreasureParam::Declare(engine::Fields& f) {
  f("groupID", groupID);
  f("itemID", itemID);
  f("num", num);
  f("weight", weight);
  f("minLevel", minLevel);
  f("maxLevel", maxLevel);
}

}  // namespace game
