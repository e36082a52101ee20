#pragma once

#include "game/play/toys/catch_toy_hud.h"

namespace game {

class DiscMenuController;

/// The HUD of flying-disc play: the toy-play HUD with the disc menu in place of the throw menu. It shows the
/// distance and the result of each catch, and asks before play is ended. The competition's HUD derives from it.
class CatchToyHUD_FlyingDisk : public CatchToyHUD {
 public:
  void GetUIControllerComponent(engine::Node& menu) override;
  void UpdateDurable() override;
  void SetFitstSelectId(int id) override;
  void SetUIControllerPetMax() override {}
  void SetUIControllerPetStatusFillIn(int index, std::shared_ptr<AnimalDataAccessor> accessor) override;
  void SetUIControllerSwitchFade(bool fade) override;
  int GetUIControllerSelectID() const override;
  bool IsUIController() const override;
  void SetUIControllerFinishThrow() override;
  void SetUIControllerDefaultToy() override;
  void SetCurrentPetInfoState(int index) override;
  Event GetFadeMenuType() const override { return Event::UI_OnFadeDiscMenu; }
  Event GetOutMenuType() const override { return Event::UI_OnOutDiscUI; }
  void SetStandbyMode() override {}
  void SetDrawMode() override {}
  void SetThrowMode() override {}
  void SetReceiveMode() override {}
  void ChangeCameraMode(bool) override {}
  void SetCatchedDistance(float distance, CatchObjectToy::RESULTTYPE result, bool show) override;

  /// The competition's thrower says so when it starts.
  void SetGameMode() { _isGame = true; }
  bool IsGame() const { return _isGame; }
  /// The time is up: an open quit question closes, as declined unless yes was pressed in it.
  void CallTimeLimit();

 protected:
  engine::Routine OnFinishCatchToyHUD(FinishCallback finish) override;

  engine::Ref<DiscMenuController> _discController;
  bool _isGame = false;
  bool _isManualQuitSelecting = false;
  int _firstSelectID = -1;

 private:
  void OnQuitAnswer(bool yes) { _quitAnswer = yes; }

  std::optional<bool> _quitAnswer;
};

}  // namespace game
