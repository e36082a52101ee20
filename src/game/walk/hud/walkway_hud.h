#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/content/params/walkway_params.h"
#include "game/walk/hud/walk_controller.h"
#include "game/walk/steering/walkway_conduct_screen.h"

namespace game {

/// The walk's screen, as the walk sees it: goals and progress, the buttons' states, the start dialog, the finish
/// question, the pet's whims and the treasures it finds. The dialogs are the game's common ones, asked for on the bus.
class WalkwayHUD final : public engine::Component, public WalkwayConductScreen {
 public:
  void Declare(engine::Fields& fields) override;
  // The steering holds the screen by what it tells it, which is this component, with its life.
  engine::Lifetime Life() const override { return Component::Life(); }

  engine::Routine OnSetWalkwayTargetValues(WalkwayPurposeParam purpose);
  void SetTotalWalkRange(float metres);
  void SetSearchCount(int count);
  void SetMarkingCount(int count);
  void EnableButtons(bool rest, bool dash);
  void PressedRestButton();
  void SetOperationCamera(bool camera) override;
  engine::Routine OnStartPrevisousDialog(engine::Action action);
  engine::Routine OnFinishDialog(engine::Callback<void(bool)> action);
  void OpenInformationDialog(std::string_view textId);
  void CloseInformationDialog();
  void GetTreasure(int item, int amount);
  void CloseTreasureDialog();
  bool IsGetTreasureDirection() const { return _walkHUDController && _isGetTreasureDialog; }
  /// No information or treasure shows from here on.
  void AllHide();

  WalkController* WalkHUDController() const { return _walkHUDController.Get(); }
  WalkButton* Buttons() const { return _walkHUDController ? _walkHUDController->GetWalkButton() : nullptr; }

  std::shared_ptr<engine::Template> WalkwayHUDObject;

 private:
  void Start() override;
  void Update() override;
  engine::Routine OnGetTreasure(int item, int amount);

  engine::Ref<WalkController> _walkHUDController;
  bool _initialized = false;
  bool _isGetTreasureDialog = false;
  bool _isFinish = false;
};

}  // namespace game
