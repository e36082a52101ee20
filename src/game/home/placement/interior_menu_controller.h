#pragma once

#include "game/menus/windows/item_tabs.h"
#include "game/menus/windows/menu_common.h"

namespace game {

struct InteriorIconParam : IconParam {
  InteriorType type = InteriorType::Exercise;
  Animal targetAnimal = Animal::Dog;
};

/// The window of the furniture screen. Its top buttons are the room's places, and an icon counts the copies that stand
/// in none of them. It changes nothing itself, and posts `UI_OnOutInteriorUI` when it has closed.
class InteriorMenuController final : public MenuCommon<InteriorIconParam> {
 public:
  static constexpr char kBundle[] = "ui_set_interior";
  static constexpr char kAsset[] = "UISetInterior";
  static constexpr char EMPTY_TEXT_ID[] = "Interior_DoNotHaveItem";
  static constexpr auto& TAB_TEXT_ID_LIST = InteriorTabs::kTextIds;

  void Declare(engine::Fields& fields) override;

  /// What stands in each place, before the window starts.
  void SetItem(std::vector<int> interiorIds) { _usedItem = std::move(interiorIds); }

  /// An item was put in the place that is being edited, or taken from it.
  engine::Callback<void(int id, bool selected)> OnChangeSelectTarget;
  /// The cursor is on the remove button.
  engine::Action OnSelectRemove;
  /// The player, who owns no furniture, wants to see the shop. The window is closing.
  engine::Action OnGoShop;

 private:
  void Start() override;
  bool TabFilterFunc(const InteriorIconParam& icon, int tab) const override;
  void OnChangeTab(int index) override;
  void OnChangeSelect(int id, bool selected) override;
  void FinishMode() override;
  engine::Routine FinishModeRoutine() override;

  void ListFurniture();
  void WireButtons();
  void ResetSelect();
  void ShowPlace();
  void OnShopAnswer(bool yes);

  void OnPlaceButton(int place);
  void OnIconDecide();
  void OnPreviewButton();
  void OnPreviewBackButton();
  void OnWindowBackButton();

  engine::Ref<engine::Node> _previewButtonGroup;
  engine::Ref<engine::Button> _previewBackButton;
  std::vector<int> _usedItem;  ///< By place; -1 for an empty one.
};

}  // namespace game
