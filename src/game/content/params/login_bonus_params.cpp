/*
 * Binds the login bonus tables and picks rewards from them: by level band for pets, by weight for
 * videos. `Init` must run before `GetParamList`.
 */
#include "game/content/params/login_bonus_params.h"

#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace game {

ENGINE_DATA_ASSET(LoginBonusDogParamSO);
ENGINE_DATA_ASSET(LoginBonusCatParamSO);
ENGINE_DATA_ASSET(LoginBonusCMParamSO);

void ILoginBonusAnimalParam::Declare(engine::Fields& f) {
  f("borderLv", borderLv);
  f("type", type);
  f("messageType", messageType);
  f("itemId", itemId);
  f("count", count);
  f("ratio", ratio);
}

void LoginBonusCMParam::Declare(engine::Fields& f) {
  f("id", id);
  f("type", type);
  f("itemId", itemId);
  f("count", count);
  f("weight", weight);
}

void LoginBonusAnimalParamSO::Init() {
  // Keeps a repeated `Init` from doubling the rows.
  _lvMap.clear();
  for (const ILoginBonusAnimalParam& row : _param) _lvMap[row.borderLv].push_back(row);
}

std::vector<ILoginBonusAnimalParam> LoginBonusAnimalParamSO::GetParamList(int32_t lv) const {
  if (_lvMap.empty()) return {};
  // Finds the first border not below the level: with borders 5, 10 and 20, level 5 gets band 5,
  // level 6 band 10 and level 25 band 20.
  const auto band = _lvMap.lower_bound(lv);
  return band == _lvMap.end() ? _lvMap.rbegin()->second : band->second;
}

const LoginBonusCMParam* LoginBonusCMParamSO::GetParamToWeight() const {
  int32_t total = 0;
  for (const LoginBonusCMParam& row : _param) total += row.weight;
  // Weights 2, 3 and 5 give draws 0 to 9: 0 to 2, 3 to 5 and 6 to 9.
  const int32_t drawn = engine::Random::Range(0, total);
  int32_t sum = 0;
  for (const LoginBonusCMParam& row : _param) {
    sum += row.weight;
    if (sum >= drawn) return &row;
  }
  return _param.empty() ? nullptr : &_param.front();
}

}  // namespace game
