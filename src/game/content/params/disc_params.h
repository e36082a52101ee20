#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/tables/param_so.h"

namespace game {

/// One class of the disc competition.
struct DiscGameParam {
  int32_t lv = 0;                ///< The class, 0 to 4.
  std::vector<int32_t> discIds;  ///< The discs lent to the player.

  // The ranges of the two rivals' catching levels, both ends included.
  int32_t weakMin = 0;
  int32_t weakMax = 0;
  int32_t strongMin = 0;
  int32_t strongMax = 0;

  void Declare(engine::Fields& f);
};

/// How well a catcher of one disc level does at each distance class.
struct DiscSuccessCollectionParam {
  float beginner = 0;
  float amatuer = 0;
  float semipro = 0;
  float professional = 0;
  float master = 0;

  void Declare(engine::Fields& f);
};

class DiscGameParamSO final : public ParamSO<DiscGameParam> {};
class DiscSuccessCollectionParamSO final : public ParamSO<DiscSuccessCollectionParam> {};

}  // namespace game
