#pragma once

#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/math.h"

namespace game {

/// How fast a pet runs after a toy, whether it barks on the way and whether it pounces: weighted patterns by the
/// pet's toy level.
class CatchToyMoveSettings final : public engine::DataAsset {
 public:
  static constexpr int kLevels = 5;

  struct MovePatternImpl {
    void Declare(engine::Fields& fields);

    engine::Vec2 MpsRange;  ///< Slowest and fastest metres per second.
    bool IsShout = false;   ///< Barks once on the run.
    float Pounce = 0;       ///< Percent chance of a pounce.
  };

  struct MovePatternThreshold {
    void Declare(engine::Fields& fields);

    int PatternId = 0;    ///< Into `MovePatternTable`.
    float Threshold = 0;  ///< Weight; the weights of a level need not add up to anything.
  };

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  /// Metres per second, with the pattern's bark and a pounce drawn by its chance. Levels below 0 count as 0, above 4
  /// as 4. An empty or broken table gives 0.5 to 1 m/s, without bark or pounce.
  float GetMoveParameter(int level, bool& shout, bool& pounce) const;
  float GetMoveParameter(int level) const {
    bool shout = false, pounce = false;
    return GetMoveParameter(level, shout, pounce);
  }

  std::vector<MovePatternImpl> MovePatternTable;
  std::vector<MovePatternThreshold> MoveSettingsTable_Lv0, MoveSettingsTable_Lv1, MoveSettingsTable_Lv2,
      MoveSettingsTable_Lv3, MoveSettingsTable_Lv4;

 private:
  const std::vector<MovePatternThreshold>& TableOf(int level) const;
};

}  // namespace game
