#pragma once

#include <array>

#include "engine/assets/data_asset.h"
#include "game/care/touch/stance_pattern.h"

namespace game {

/// For each stance, the chances in percent of an idle animation and of every next stance. A row or a stance outside
/// the table reads as 0 and cannot be changed.
class TouchCommunicationStanceTable : public engine::DataAsset {
 public:
  static constexpr int kNoChange = -1;

  struct StanceRateTable {
    void Declare(engine::Fields& fields);
    float Total() const;

    float _remain = 0;  ///< The chance that nothing happens.
    float _noise = 0;
    std::array<float, kStanceCount> _stanceRate{};
  };

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  /// The next stance, `STANCE_NUM` for an idle animation, or `kNoChange`. `scale` multiplies every chance.
  int LotteryNextStance(StancePattern current, const TouchCommunicationStanceTable& scale, bool faceUpAllowed) const;

  float GetStanceRemainRate(int row) const { return Has(row) ? _stanceTable[row]._remain : 0; }
  float GetStanceNoiseRate(int row) const { return Has(row) ? _stanceTable[row]._noise : 0; }
  float GetStanceStanceRate(int row, int next) const;

  // For authoring.

  virtual void CalculationRemain(int row);
  void ChangeNoiseRate(int row, float value);
  /// Leaves the remainder to a later `CalculationRemain`.
  void ChangeStanceRate(int row, int next, float value);

 protected:
  static bool Has(int stance) { return stance >= 0 && stance < kStanceCount; }

  std::array<StanceRateTable, kStanceCount> _stanceTable;
};

/// A character's multipliers for those chances, where 1 changes nothing.
class TouchCommunicationStanceScaleTable final : public TouchCommunicationStanceTable {
 public:
  engine::Result<> Validate() const override { return {}; }
  void CalculationRemain(int row) override;
};

}  // namespace game
