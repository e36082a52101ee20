#pragma once

#include "engine/scene/node.h"
#include "game/care/touch/tables/humor_table.h"

namespace game {

/// For authoring: lists a model's bones in a humor table and in its selection, keeping what was entered for the names
/// that still exist. In a running game it switches itself off.
class TouchCommunicationCreateHumorTable final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  void Create();
  const std::shared_ptr<TouchCommunicationHumorTable>& GetParameters() const { return HumorTableData; }
  /// Puts the marker on that bone, to show where it is.
  void MoveFocusObject(std::string_view bone);

  engine::Ref<engine::Node> TargetAnimalObject;
  std::string RootName = "RootBone";
  std::shared_ptr<TouchCommunicationHumorTarget> TargetData;
  std::shared_ptr<TouchCommunicationHumorTable> HumorTableData;
  std::vector<std::string> AdditionTargetNames{""};  ///< Of humor points; they follow the bones.
  engine::Ref<engine::Node> TestFocusObject;

 private:
  void Start() override { GetNode().SetActive(false); }

  void RegisterTargetTransform(const std::string& name);
  void RegisterHumorTable(const std::string& name);
};

}  // namespace game
