/*
 * Turns a touch level and a mood into an approach: the level picks a table, the mood picks an
 * index in it, and the index picks a pattern from which a speed is drawn.
 */
#include "game/care/touch/tables/approach_table.h"

#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace game {

using Table = TouchCommunicationApproachTable;

ENGINE_DATA_ASSET(TouchCommunicationApproachTable);

void Table::ApproachPatternImpl::Declare(engine::Fields& fields) {
  fields.Required("MpsRange", MpsRange);
  fields("IsHind", IsHind);
}

void Table::Declare(engine::Fields& fields) {
  fields("ApproachPatternTable", ApproachPatternTable);
  fields("ApproachTable_Lv0", _approachTables[0]);
  fields("ApproachTable_Lv1", _approachTables[1]);
  fields("ApproachTable_Lv2", _approachTables[2]);
  fields("ApproachTable_Lv3", _approachTables[3]);
  fields("ApproachTable_Lv4", _approachTables[4]);
}

engine::Result<> Table::Validate() const {
  // The lookup always takes some pattern. With none, the upper bound of its clamp would be -1,
  // below the lower one.
  if (ApproachPatternTable.empty()) return engine::Error{"ApproachPatternTable needs at least one pattern"};
  return {};
}

Table::Approach Table::GetApproachParameter(int level, AnimalMood mood) const {
  const bool hasTable = level >= 0 && level < std::ssize(_approachTables);
  const int index = hasTable ? _approachTables[level][static_cast<int>(mood)] : 0;
  const int last = static_cast<int>(ApproachPatternTable.size()) - 1;
  // Indices come from data and may not fit the list. With three patterns, 7 takes the last and -1
  // the first.
  const ApproachPatternImpl& pattern = ApproachPatternTable[std::clamp(index, 0, last)];
  return {engine::Random::Range(pattern.MpsRange.x, pattern.MpsRange.y), pattern.IsHind};
}

}  // namespace game
