#pragma once

#include <memory>
#include <vector>

#include "game/play/toys/catch_toy_player.h"
#include "game/play/toys/throw_menu.h"

namespace game {

/// The menu of toy play in the room. It owns no play: its buttons write into the thrower's command block and
/// `NextAction`, and the thrower's callbacks move it between its groups (top, throw, pick, receive). The back key
/// always belongs to the group that shows, and to none while a throw is held or the menu closes.
class ThrowController final : public ThrowMenu<ThrowIconParam, CatchToyPlayer> {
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
  void Update() override;
  bool TabFilterFunc(const ThrowIconParam& icon, int tab) const override { return FeatureTab(icon.type, tab); }
  engine::Routine FinishModeRoutine() override;
  const std::vector<ToySaveData>& OwnedToys() const override;
  void InitIconList() override;

  void WireButtons();

  void OnSelectButton() override;
  void FadeWindow() override;
  void OnThrowBackButton() override;
  void OnForciblyPick();
  void OnPickCameraChange();
  void OnToyCameraChanged(bool isToyCamera);
  void OnToyBreak();

  void DisplayCameraButton(bool enable);
  void InitThrowState() override;
  void InitPickState();
  void EndPickState();
  void InitReceiveState(bool isStroke);

  engine::Ref<engine::Node> _pickButtonGroup;
  engine::Ref<engine::Node> _pickButtonBG;
  engine::Ref<engine::Button> _forciblyPick;
  engine::Ref<engine::Text> _forciblyPickText;
  engine::Ref<engine::Button> _pickCameraChangeLeft;
  engine::Ref<engine::Button> _pickCameraChangeRight;
  engine::Ref<engine::Text> _pickCameraText;
  engine::Ref<engine::Node> _throwPower;  ///< Shows how far the throw that is being held will go.
  engine::Ref<engine::SpriteImage> _throwPowerFill;
};

}  // namespace game
