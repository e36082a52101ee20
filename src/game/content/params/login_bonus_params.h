#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/content/item_kinds.h"
#include "game/foundation/tables/param_so.h"

namespace game {

/// One of the rewards drawn on a day that has no fixed ones.
struct ILoginBonusAnimalParam {
  int32_t borderLv = 0;  ///< Rows with the same border form the band for pets up to that level.
  ItemType type = ItemType::Point;
  LoginBonusMessageType messageType = LoginBonusMessageType::Fixed;
  int32_t itemId = 0;
  int32_t count = 0;
  float ratio = 0;  ///< The ratios of a band add up to 1.

  void Declare(engine::Fields& f);
};

using LoginBonusDogParam = ILoginBonusAnimalParam;
using LoginBonusCatParam = ILoginBonusAnimalParam;

class LoginBonusAnimalParamSO : public ParamSO<ILoginBonusAnimalParam> {
 public:
  /// Groups the rows into bands.
  void Init();

  /// The band for a pet of that level; the highest band also serves every level above it. Empty for an empty table.
  std::vector<ILoginBonusAnimalParam> GetParamList(int32_t lv) const;

 private:
  std::map<int32_t, std::vector<ILoginBonusAnimalParam>> _lvMap;
};

class LoginBonusDogParamSO final : public LoginBonusAnimalParamSO {};
class LoginBonusCatParamSO final : public LoginBonusAnimalParamSO {};

/// One of the extra rewards for watching a video.
struct LoginBonusCMParam {
  int32_t id = 0;
  ItemType type = ItemType::Point;
  int32_t itemId = 0;
  int32_t count = 0;
  int32_t weight = 0;

  void Declare(engine::Fields& f);
};

class LoginBonusCMParamSO final : public ParamSO<LoginBonusCMParam> {
 public:
  /// Draws a row; the first row's weight counts one more, the last row's one less. Null for an empty table.
  const LoginBonusCMParam* GetParamToWeight() const;
};

}  // namespace game
