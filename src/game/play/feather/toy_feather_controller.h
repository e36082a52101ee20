#pragma once

#include <array>
#include <memory>

#include "game/play/toys/toy_menu.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class CatToyFeather;
class SwipeInput;

/// The menu of feather play. It owns no play: its buttons write the mode's command record, and its play area turns
/// the player's drag into the wand's direction. The HUD opens and closes its item window. The back key belongs to
/// the group that shows: none until the how-to-play pages have closed or the player has come back to the top.
class ToyFeatherController final : public ToyMenu<ToyFeatherIconParam> {
 public:
  static constexpr std::array<const char*, 4> TAB_TEXT_ID_LIST = {"ThrowToys_Category00", "ThrowToys_Category01",
                                                                  "ThrowToys_Category02", "ThrowToys_Category03"};
  /// A drag across half of the play area waves the wand fully.
  static constexpr float kDragScale = 1.2f;

  void Declare(engine::Fields& fields) override;

  /// False opens the item window, true closes it back to the top buttons.
  void SwitchFade(bool fade);
  void FinishMode() override;
  engine::Ref<CatToyFeather> Mode() const { return _catToyFeather; }

 private:
  void Start() override;
  bool TabFilterFunc(const ToyFeatherIconParam& icon, int tab) const override { return FeatureTab(icon.type, tab); }
  engine::Routine FinishModeRoutine() override;
  const std::vector<ToySaveData>& OwnedToys() const override;
  void InitIconList() override;

  void WireButtons();
  void ShowTop();

  void OnTopPlayButton();
  void OnSelectButton();
  void OnTopBackButton();
  void OnTutorialFinish();
  void OnWindowDecide();
  void OnWindowBackButton();
  void FadeWindow() override;
  void OnDrag();
  void OnRelease();
  void OnPalyBackButton();
  void OnToyBreak();

  engine::Ref<engine::Animator> _gameButton;
  engine::Ref<engine::Node> _topButtonGroup;
  engine::Ref<engine::Button> _topPlayButton;
  engine::Ref<engine::Button> _selectButton;
  engine::Ref<engine::Button> _topBackButton;
  engine::Ref<engine::Node> _playButtonGroup;
  engine::Ref<SwipeInput> _playRange;
  engine::Ref<engine::Button> _playBackButton;

  engine::Ref<CatToyFeather> _catToyFeather;
};

}  // namespace game
