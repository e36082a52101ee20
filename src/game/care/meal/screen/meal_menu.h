#pragma once

#include "game/menus/windows/menu_common.h"

namespace game {

/// Lists the foods in stock by ingredient, and remembers which is chosen for each pet. Its top buttons are one for
/// each pet, and then the start button. The owner sets `PetMax` before it starts.
class MealMenu : public MenuCommon<FoodIconParam> {
 public:
  static constexpr int kNoFood = MenuWindowBase::NON_SELECTED_ID;
  static constexpr int MEM_SIZE_MAX = 3;     ///< The most pets that there are buttons for.
  static constexpr int BUTTON_NUM_DIFF = 1;  ///< The start button.

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  /// The food that is chosen for that pet, or `kNoFood`.
  int GetId(int petIndex) const { return petIndex < MemSize() ? IdMemory[petIndex] : kNoFood; }
  int MemSize() const { return static_cast<int>(IdMemory.size()); }
  /// -1 while the start button is current.
  int GetPetIndex() const { return IsStartButton(_mainMenuIndex) ? -1 : _petIndex; }

  void PetStatusFillIn(int petNum, std::shared_ptr<AnimalDataAccessor> pet) override;
  /// Fades everything out, and posts `UI_OnOutMealUI`.
  void HideAllWindow();

 protected:
  void Start() override;
  /// Fades the menu out, and posts `UI_OnSelectStartMealButton`.
  engine::Routine GameStartRoutine();

  std::vector<int> IdMemory;  ///< By pet.

 private:
  bool TabFilterFunc(const FoodIconParam& icon, int tab) const override;
  void OnChangeSelect(int id, bool selected) override;
  void ChangeAnimMainMenuButton(int selectIndex) override;
  engine::Routine FinishModeRoutine() override;

  void AddFood(int id, int count);
  void DropSpareButtons();
  bool IsStartButton(int index) const { return index == std::ssize(_mainMenuButtons) - 1; }

  std::shared_ptr<engine::Sprite> _defaultSprite;  ///< On the button of a pet that has no food yet.
  int _selectItemCnt = 0;
};

}  // namespace game
