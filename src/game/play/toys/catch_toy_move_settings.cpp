/*
 * Holds weighted running patterns for five toy levels and draws a speed, a bark and a pounce from
 * them. A level picks a table of weights, a weighted draw picks a row of `MovePatternTable`, and
 * that row gives the results. `Validate` checks the links between the tables, and
 * `GetMoveParameter` still has a plain speed to fall back on.
 */
#include "game/play/toys/catch_toy_move_settings.h"

#include "engine/core/random.h"

namespace game {

ENGINE_DATA_ASSET(CatchToyMoveSettings);

void CatchToyMoveSettings::MovePatternImpl::Declare(engine::Fields& fields) {
  fields.Required("mpsRange", MpsRange);
  fields("isShout", IsShout);
  fields("pounce", Pounce);
}

void CatchToyMoveSettings::MovePatternThreshold::Declare(engine::Fields& fields) {
  fields.Required("patternId", PatternId);
  fields.Required("threshold", Threshold);
}

void CatchToyMoveSettings::Declare(engine::Fields& fields) {
  fields.Required("movePatternTable", MovePatternTable);
  fields.Required("lv0", MoveSettingsTable_Lv0);
  fields.Required("lv1", MoveSettingsTable_Lv1);
  fields.Required("lv2", MoveSettingsTable_Lv2);
  fields.Required("lv3", MoveSettingsTable_Lv3);
  fields.Required("lv4", MoveSettingsTable_Lv4);
}

engine::Result<> CatchToyMoveSettings::Validate() const {
  for (int level = 0; level < kLevels; ++level) {
    for (const MovePatternThreshold& entry : TableOf(level)) {
      if (entry.PatternId < 0 || entry.PatternId >= std::ssize(MovePatternTable)) {
        return engine::Error{"a patternId of lv" + std::to_string(level) + " names no row of movePatternTable"};
      }
      // A negative weight would raise the remainder in `GetMoveParameter` instead of using it up,
      // which would skew the draw.
      if (entry.Threshold < 0) return engine::Error{"a threshold of lv" + std::to_string(level) + " is negative"};
    }
  }
  for (const MovePatternImpl& pattern : MovePatternTable) {
    if (pattern.MpsRange.x <= 0 || pattern.MpsRange.y < pattern.MpsRange.x) {
      return engine::Error{"an mpsRange must run from a speed above 0 up to one at least as fast"};
    }
  }
  return {};
}

const std::vector<CatchToyMoveSettings::MovePatternThreshold>& CatchToyMoveSettings::TableOf(int level) const {
  switch (level) {
    case 1:
      return MoveSettingsTable_Lv1;
    case 2:
      return MoveSettingsTable_Lv2;
    case 3:
      return MoveSettingsTable_Lv3;
    default:
      // Takes in the levels outside the range too: -2 reads level 0, and 7 reads level 4.
      return level <= 0 ? MoveSettingsTable_Lv0 : MoveSettingsTable_Lv4;
  }
}

float CatchToyMoveSettings::GetMoveParameter(int level, bool& shout, bool& pounce) const {
  const std::vector<MovePatternThreshold>& table = TableOf(level);
  // Cleared first, so that both fallback returns leave no bark and no pounce.
  shout = pounce = false;
  if (MovePatternTable.empty() || table.empty()) return engine::Random::Range(0.5f, 1.0f);
  float total = 0;
  for (const MovePatternThreshold& entry : table) total += entry.Threshold;
  float draw = engine::Random::Range(0.0f, total);
  // The last entry stands in case rounding leaves a remainder above 0 after all weights are taken
  // off.
  int id = table.back().PatternId;
  for (const MovePatternThreshold& entry : table) {
    // With weights 20, 30 and 50 a draw of 60 falls to 40, then 10, then -40, and so takes the
    // third entry.
    draw -= entry.Threshold;
    if (draw <= 0) {
      id = entry.PatternId;
      break;
    }
  }
  if (id < 0 || id >= std::ssize(MovePatternTable)) return engine::Random::Range(0.5f, 1.0f);
  const MovePatternImpl& pattern = MovePatternTable[id];
  shout = pattern.IsShout;
  // A pounce of 25 comes in about a quarter of the runs, and one of 0 never; the bark is fixed by
  // the pattern and not drawn.
  pounce = engine::Random::Range(0.0f, 100.0f) < pattern.Pounce;
  return engine::Random::Range(pattern.MpsRange.x, pattern.MpsRange.y);
}

}  // namespace game
