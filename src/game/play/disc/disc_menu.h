#pragma once

#include <array>
#include <vector>

#include "game/play/toys/toy_menu.h"

namespace game {

/// A smaller disc menu for a screen that only shows the discs: the tabbed window of the owned discs and the button
/// with the one chosen, on the first top button as well, and no play. It wires no buttons of its own; the screen that
/// carries it opens and closes its window with `SwitchFade` and ends it with `FinishThrowMode`.
class DiscMenu final : public ToyMenu<DiscIconParam> {
 public:
  static constexpr std::array<const char*, 4> TAB_TEXT_ID_LIST = {"Disc_Category00", "Disc_Category01",
                                                                  "Disc_Category02", "Disc_Category03"};

  void Declare(engine::Fields& fields) override;

  /// True closes the item window back to the chosen disc; false opens it again where it was.
  void SwitchFade(bool fade);
  /// Tells the screen that the player has closed the item window.
  void FadeWindow() override;
  void FinishThrowMode();

 protected:
  void Start() override;
  bool TabFilterFunc(const DiscIconParam& icon, int tab) const override;
  void OnChangeSelect(int id, bool selected) override;
  engine::Routine FinishModeRoutine() override;
  const std::vector<ToySaveData>& OwnedToys() const override;
  void InitIconList() override;

 private:
  engine::Ref<engine::Node> _gameButton;
};

}  // namespace game
