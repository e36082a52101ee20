#pragma once

#include <string>
#include <vector>

#include "game/foundation/tables/param_so.h"
#include "game/pet/moves/lottery.h"
#include "game/pet/stances/stance_choosers.h"

// The weighted lists from which every pet's mind draws what to do next.

namespace game {

/// `NUM` is what a draw gives when no row was drawn.
enum class StanceType : int32_t { Stand, Sit, Lie, Sleep, Interior, NUM };

/// How likely one stance is to follow the table's own.
struct FreeActionStanceParam {
  std::string stance;
  float weight = 0;
  float lottery = 0;  ///< Percent, worked out on loading.

  const std::string& Choice() const { return stance; }
  void Declare(engine::Fields& fields);
};

/// One behaviour of a stance. `AnimalThinkStanceBase::SetParameter` says what the count and `param0` mean.
struct FreeActionTableParam {
  std::string type;
  float weight = 0;
  float lottery = 0;  ///< Percent, worked out on loading.
  int32_t continueMin = 0;
  int32_t continueMax = 0;  ///< Included.
  float param0 = 0;

  const std::string& Choice() const { return type; }
  void Declare(engine::Fields& fields);
};

/// Rows that each name a value of `Enum`. A row that names none is never drawn.
template <class Row, class Enum>
class FreeActionLottery : public ParamSO<Row> {
 public:
  using State = Enum;

  void OnLoaded() override { Init(); }

  void Init() {
    _choices.clear();
    float sum = 0;
    for (Row& row : this->_param) {
      const std::optional<Enum> value = engine::ParseEnum<Enum>(row.Choice());
      if (value) _choices.push_back({*value, &row});
      if (!value) row.weight = 0;
      sum += row.weight;
    }
    for (Row& row : this->_param) row.lottery = row.weight * kPercent / sum;
  }

 protected:
  struct Entry {
    Enum value;
    const Row* row;
  };

  const Entry* Draw() const {
    const auto percentOf = [this](int index) { return _choices[index].row->lottery; };
    const std::optional<int> index = DrawByWeight(static_cast<int>(_choices.size()), kPercent, percentOf);
    return index ? &_choices[*index] : nullptr;
  }

 private:
  std::vector<Entry> _choices;
};

class FreeActionStanceBase : public FreeActionLottery<FreeActionStanceParam, StanceType> {
 public:
  StanceType Lottery() const;
};

template <class ThinkState>
class FreeActionTableBase : public FreeActionLottery<FreeActionTableParam, ThinkState> {
 public:
  /// When no row is drawn, the last state with both outputs 0.
  ThinkState Lottery(int& continueCnt, float& param0) const {
    const auto* drawn = this->Draw();
    continueCnt = drawn ? engine::Random::Range(drawn->row->continueMin, drawn->row->continueMax + 1) : 0;
    param0 = drawn ? drawn->row->param0 : 0;
    return drawn ? drawn->value : static_cast<ThinkState>(engine::Enumerators<ThinkState>().back().value);
  }
};

class FreeActionStance_StandParamSO final : public FreeActionStanceBase {};
class FreeActionStance_SitParamSO final : public FreeActionStanceBase {};
class FreeActionStance_LieParamSO final : public FreeActionStanceBase {};
class FreeActionStance_SleepParamSO final : public FreeActionStanceBase {};
class FreeActionStance_InteriorParamSO final : public FreeActionStanceBase {};
class FreeActionTable_StandParamSO final : public FreeActionTableBase<AnimalThinkStand::ThinkState> {};
class FreeActionTable_SitParamSO final : public FreeActionTableBase<AnimalThinkSit::ThinkState> {};
class FreeActionTable_LieParamSO final : public FreeActionTableBase<AnimalThinkLie::ThinkState> {};
class FreeActionTable_SleepParamSO final : public FreeActionTableBase<AnimalThinkSleep::ThinkState> {};
class FreeActionTable_AngerParamSO final : public FreeActionTableBase<AnimalThinkStand::ThinkState> {};

/// The ten tables together. Loading fills them through `ForEach`; everything else only reads them.
class FreeActionTables {
 public:
  static constexpr const char* kBundle = "freeaction";

  /// Calls `visit(asset name, table)` for each, in the order of loading.
  template <class Visit>
  void ForEach(Visit visit) {
    visit("FreeActionStance_StandParam", _stanceStandParam);
    visit("FreeActionStance_SitParam", _stanceSitParam);
    visit("FreeActionStance_LieParam", _stanceLieParam);
    visit("FreeActionStance_SleepParam", _stanceSleepParam);
    visit("FreeActionStance_InteriorParam", _stanceInterorParam);
    visit("FreeActionTable_StandParam", _tableStandParam);
    visit("FreeActionTable_SitParam", _tableSitParam);
    visit("FreeActionTable_LieParam", _tableLieParam);
    visit("FreeActionTable_SleepParam", _tableSleepParam);
    visit("FreeActionTable_AngerParam", _tableAngerParam);
  }

  /// The table of what follows `stance`.
  const FreeActionStanceBase& After(StanceType stance) const;

  const std::shared_ptr<FreeActionStance_StandParamSO>& StanceStandParam() const { return _stanceStandParam; }
  const std::shared_ptr<FreeActionStance_SitParamSO>& StanceSitParam() const { return _stanceSitParam; }
  const std::shared_ptr<FreeActionStance_LieParamSO>& StanceLieParam() const { return _stanceLieParam; }
  const std::shared_ptr<FreeActionStance_SleepParamSO>& StanceSleepParam() const { return _stanceSleepParam; }
  const std::shared_ptr<FreeActionStance_InteriorParamSO>& StanceInterorParam() const { return _stanceInterorParam; }
  const std::shared_ptr<FreeActionTable_StandParamSO>& TableStandParam() const { return _tableStandParam; }
  const std::shared_ptr<FreeActionTable_SitParamSO>& TableSitParam() const { return _tableSitParam; }
  const std::shared_ptr<FreeActionTable_LieParamSO>& TableLieParam() const { return _tableLieParam; }
  const std::shared_ptr<FreeActionTable_SleepParamSO>& TableSleepParam() const { return _tableSleepParam; }
  const std::shared_ptr<FreeActionTable_AngerParamSO>& TableAngerParam() const { return _tableAngerParam; }

 private:
  std::shared_ptr<FreeActionStance_StandParamSO> _stanceStandParam;
  std::shared_ptr<FreeActionStance_SitParamSO> _stanceSitParam;
  std::shared_ptr<FreeActionStance_LieParamSO> _stanceLieParam;
  std::shared_ptr<FreeActionStance_SleepParamSO> _stanceSleepParam;
  std::shared_ptr<FreeActionStance_InteriorParamSO> _stanceInterorParam;
  std::shared_ptr<FreeActionTable_StandParamSO> _tableStandParam;
  std::shared_ptr<FreeActionTable_SitParamSO> _tableSitParam;
  std::shared_ptr<FreeActionTable_LieParamSO> _tableLieParam;
  std::shared_ptr<FreeActionTable_SleepParamSO> _tableSleepParam;
  std::shared_ptr<FreeActionTable_AngerParamSO> _tableAngerParam;
};

}  // namespace game
