#pragma once

#include <cstdint>
#include <string>

#include "game/foundation/tables/param_so.h"

namespace game {

/// A kind of event point that a walk may place.
struct WalkwayPointParam {
  int32_t group = 0;
  float spawnRange = 0;
  float side = 0;
  std::string type;
  float weight = 0;
  float irruptRange = 0;
  float irruptAngle = 0;  ///< Degrees.
  float lottery = 0;
  int32_t treasureGroup = 0;  ///< The `groupID` of what can be found there.

  void Declare(engine::Fields& f);
};

/// The goals of one walk.
struct WalkwayPurposeParam {
  int32_t range = 0;  ///< Metres.
  int32_t search = 0;
  int32_t marking = 0;

  void Declare(engine::Fields& f);
};

struct WalkwayTreasureParam {
  int32_t groupID = 0;
  int32_t itemID = 0;  ///< 0 points; 1, 2 and 3 house, dress and pet tickets.
  int32_t num = 0;
  int32_t weight = 0;

  // Bounds on the pet's walk level; 0 is no bound.
  int32_t minLevel = 0;
  int32_t maxLevel = 0;

  void Declare(engine::Fields& f);
};

class WalkwayPointParamSO final : public ParamSO<WalkwayPointParam> {};
class WalkwayPurposeParamSO final : public ParamSO<WalkwayPurposeParam> {};
class WalkwayTreasureParamSO final : public ParamSO<WalkwayTreasureParam> {};

}  // namespace game
