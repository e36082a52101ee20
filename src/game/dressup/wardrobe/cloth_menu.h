#pragma once

#include "game/dressup/catalog/cloth_browser.h"
#include "game/dressup/wardrobe/worn_choices.h"

namespace game {

/// Shows all the clothes in the player's lists, bought or not, for a template that wants only to display them. It wires
/// no button and changes nothing; the menu that dresses a pet is `ClothesController`.
class ClothMenu final : public ClothBrowser {
 private:
  void Start() override;
  /// Shelves do not wrap. With `refresh` the new one is listed.
  void MoveMainMenu(int step, bool refresh);

  bool IsUnderTab(const ClothGroupIconParam& design, int tab) const override;
  void OnChangeColor(int id, bool selected) override { _selectedIds.Change(0, CurrentPart(), Rack(), id, selected); }

  WornChoices _selectedIds;
};

}  // namespace game
