#pragma once

#include <memory>
#include <vector>

#include "game/play/toys/toy_menu.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class CatchToyCamera;
class CatchToyPlayer;
class LongTapButton;
class UIOperationGuide;

/// The menu of toy play in the room. It owns no play: its buttons write into the thrower's command block and
/// `NextAction`, and the thrower's callbacks move it between its groups (top, throw, pick, receive). The back key
/// always belongs to the group that shows, and to none while a throw is held or the menu closes.
class ThrowController final : public ToyMenu<ThrowIconParam> {
 public:
  enum class GameState { StandBy, Draw, Throw, Receive };
  enum class CameraMode { Fix, Pet };

  static constexpr std::array<const char*, 4> TAB_TEXT_ID_LIST = {"ThrowToys_Category00", "ThrowToys_Category01",
                                                                  "ThrowToys_Category02", "ThrowToys_Category03"};

  void Declare(engine::Fields& fields) override;

  /// False opens the item window, true closes it back to the top buttons.
  void SwitchFade(bool fade);
  void FinishThrowMode();
  void InitTopState();
  void ChangeGameState(GameState) {}
  void SelectCameraMode(CameraMode) {}
  /// Offers the player to fetch the toy himself.
  void DispGuidePickUp(bool show);

 private:
  void Start() override;
  bool TabFilterFunc(const ThrowIconParam& icon, int tab) const override { return FeatureTab(icon.type, tab); }
  engine::Routine FinishModeRoutine() override;
  const std::vector<ToySaveData>& OwnedToys() const override;
  void InitIconList() override;

  void WireButtons();
  bool Waiting() const;

  void OnTopThrowButton();
  void OnSelectButton();
  void OnTopBackButton();
  void FadeWindow() override;
  void OnThrowPress();
  void OnThrowRelease();
  void OnThrowBackButton();
  void OnForciblyPick();
  void OnPickCameraChange();
  void OnToyCameraChanged(bool isToyCamera);
  void OnStroke();
  void OnTake();
  void OnToyBreak();

  void DisplayCameraButton(bool enable);
  void InitThrowState();
  void InitPickState();
  void EndPickState();
  void InitReceiveState(bool isStroke);

  engine::Ref<engine::Node> _topButtonGroup;
  engine::Ref<engine::Button> _topThrowButton;
  engine::Ref<engine::Text> _topThrowText;
  engine::Ref<engine::Button> _selectButton;
  engine::Ref<engine::Button> _topBackButton;
  engine::Ref<engine::Node> _throwButtonGroup;
  engine::Ref<LongTapButton> _throwRangeButton;
  engine::Ref<UIOperationGuide> _operationGuide;
  engine::Ref<engine::Button> _throwBackButton;
  engine::Ref<engine::Node> _pickButtonGroup;
  engine::Ref<engine::Node> _pickButtonBG;
  engine::Ref<engine::Button> _forciblyPick;
  engine::Ref<engine::Text> _forciblyPickText;
  engine::Ref<engine::Button> _pickCameraChangeLeft;
  engine::Ref<engine::Button> _pickCameraChangeRight;
  engine::Ref<engine::Text> _pickCameraText;
  engine::Ref<engine::Node> _receiveButtonGroup;
  std::vector<engine::Ref<engine::Button>> _strokButton;
  engine::Ref<engine::Text> _strokText;
  std::vector<engine::Ref<engine::Button>> _takeButton;
  engine::Ref<engine::Text> _takeText;
  engine::Ref<engine::Node> _camRotateGrp;
  engine::Ref<LongTapButton> _leftCamRotateButton;
  engine::Ref<LongTapButton> _rightCamRotateButton;

  engine::Ref<CatchToyPlayer> _catchToyPlayer;
  engine::Ref<CatchToyCamera> _catchToyCamera;
};

}  // namespace game
