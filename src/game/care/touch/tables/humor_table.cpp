/*
 * Declares the data of the humor table and the bone selection, and edits or reads single rows by
 * name. Where a name occurs twice, the first row counts.
 */
#include "game/care/touch/tables/humor_table.h"

#include "engine/core/fields.h"

namespace game {

ENGINE_DATA_ASSET(TouchCommunicationHumorTable);
ENGINE_DATA_ASSET(TouchCommunicationHumorTarget);

void HumorParameterRow::Declare(engine::Fields& fields) {
  fields.Required("Name", Name);
  fields("Amount", Amount);
}

void TouchCommunicationHumorTable::Declare(engine::Fields& fields) { fields("HumorParameter", _rows); }

void TouchCommunicationHumorTable::ChangeAmount(std::string_view name, float amount) {
  // An unknown name changes nothing; rows are added only through `RegisterTarget`.
  if (ParameterImpl* row = Find(_rows, name)) row->Amount = amount;
}

void HumorTargetRow::Declare(engine::Fields& fields) {
  fields.Required("Name", Name);
  fields("Used", Used);
}

void TouchCommunicationHumorTarget::Declare(engine::Fields& fields) { fields("TargetSelects", _rows); }

void TouchCommunicationHumorTarget::ChangeUse(std::string_view name, bool used) {
  if (TargetSelectImpl* row = Find(_rows, name)) row->Used = used;
}

bool TouchCommunicationHumorTarget::IsUseSelect(std::string_view name) const {
  const TargetSelectImpl* row = Find(_rows, name);
  // A row is needed only to exclude a name, so one without a row counts as used.
  return !row || row->Used;
}

}  // namespace game
