/*
 * Rebuilds the rows of two assets from the bone names below a root, followed by the extra names.
 * The selection is rebuilt before the humor table, because it decides which names the humor table
 * takes. Each asset is filled between `StartCreate` and `EndCreate`, which carry over the earlier
 * entries.
 */
#include "game/care/touch/tables/create_humor_table.h"

namespace game {
namespace {

// Walks depth first, so a bone comes before its children. Names that occur twice are kept twice.
void ListNames(const engine::Node& bone, std::vector<std::string>& names) {
  names.push_back(bone.Name());
  for (const engine::Node* child : bone.Children()) ListNames(*child, names);
}

}  // namespace

ENGINE_COMPONENT(TouchCommunicationCreateHumorTable);

void TouchCommunicationCreateHumorTable::Declare(engine::Fields& fields) {
  fields("TargetAnimalObject", TargetAnimalObject);
  fields("RootName", RootName);
  fields("TargetData", TargetData);
  fields("HumorTableData", HumorTableData);
  fields("AdditionTargetNames", AdditionTargetNames);
  fields("TestFocusObject", TestFocusObject);
}

void TouchCommunicationCreateHumorTable::Create() {
  const engine::Ref<engine::Node> root = TargetAnimalObject ? TargetAnimalObject->Search(RootName) : nullptr;
  // Leaves before `StartCreate` empties anything, so a mistyped root name does not cost the
  // existing rows.
  if (!root) return;

  std::vector<std::string> names;
  ListNames(*root, names);
  names.insert(names.end(), AdditionTargetNames.begin(), AdditionTargetNames.end());

  if (TargetData) {
    TargetData->StartCreate();
    for (const std::string& name : names) RegisterTargetTransform(name);
    TargetData->EndCreate();
  }
  if (HumorTableData) {
    HumorTableData->StartCreate();
    for (const std::string& name : names) RegisterHumorTable(name);
    HumorTableData->EndCreate();
  }
}

void TouchCommunicationCreateHumorTable::MoveFocusObject(std::string_view bone) {
  if (!TestFocusObject || !TargetAnimalObject) return;
  if (const auto found = TargetAnimalObject->Search(bone)) TestFocusObject->SetPosition(found->Position());
}

void TouchCommunicationCreateHumorTable::RegisterTargetTransform(const std::string& name) {
  if (!name.empty()) TargetData->RegisterTarget(name);
}

void TouchCommunicationCreateHumorTable::RegisterHumorTable(const std::string& name) {
  // Without a selection every name that is not empty gets a row. A bone marked as unused gets
  // none, and its old amount is gone after `EndCreate`, so marking it used later starts from a new
  // row.
  if (!name.empty() && (!TargetData || TargetData->IsUseSelect(name))) HumorTableData->RegisterTarget(name);
}

}  // namespace game
