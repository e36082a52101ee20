/*
 * Puts everything from the player's lists on the racks, numbers the designs, and then builds the
 * windows and opens the first shelf. Choices are kept in memory only, under pet 0.
 */
#include "game/dressup/wardrobe/cloth_menu.h"

namespace game {

ENGINE_COMPONENT(ClothMenu);

void ClothMenu::Start() {
  FillRacks(/*withSpecial=*/true, [](ClothRack& rack, const ClothShelf& shelf, const AccesorySaveData& saved,
                                     const MultiSpriteLinks& icons) { rack.Add(shelf, saved, icons); });
  // Its designs are numbered through, and keep the order of the player's lists.
  int nextId = 0;
  // The count runs on from rack to rack: after three designs on the first, the second starts at 3.
  for (const ClothRack& rack : _racks) {
    for (const auto& design : rack.groups) {
      design->id = nextId++;
      design->sortPrio = 0;
      design->description.clear();
    }
  }
  CreateWindows();
  MoveMainMenu(0, /*refresh=*/true);
}

void ClothMenu::MoveMainMenu(int step, bool refresh) {
  const int target = _mainMenuIndex + step;
  // A step past either end is dropped, even when a refresh was asked for.
  if (target < 0 || target >= std::ssize(_mainMenuButtons)) return;
  _mainMenuIndex = target;
  _cursorObj->SetParent(_mainMenuButtons[target].Get(), engine::Keep::Local);
  _layeredWindow->SetSelectId(_selectedIds.Of(0, CurrentPart()));
  if (refresh) ShowShelf();
}

bool ClothMenu::IsUnderTab(const ClothGroupIconParam& design, int tab) const {
  // Tab 0 takes every design, and tab 3 those whose `typeIndex` is 2.
  return tab == 0 || design.typeIndex + 1 == tab;
}

}  // namespace game
