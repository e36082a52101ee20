#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "game/content/pet_kinds.h"
#include "game/menus/categories/icon_manage.h"
#include "game/menus/categories/sub_menu_window.h"

namespace game {

class AnimalDataAccessor;

enum class MenuMode { Meal, Throw, Disc, FoodShop, Interior, MakeOver, Renovation, Clothes };

/// The base of the windows whose icons have fixed slots, on a page for each category. It animates and marks; the
/// concrete window fills the slots and handles the taps. Its parts are either in its own template, or in
/// `_templateWindow`, from which `CreateWindow` takes them.
class SubMenuController : public SubMenuWindow {
 public:
  static constexpr int WINDOW_LAYER = 0;
  static constexpr int CLOTH_COLOR_LAYER = 1;
  static constexpr int ICON_MAX = 8;  ///< Slots in view at a time.
  static constexpr char TAB_ANIMATOR_NORMAL[] = "FadeOut";
  static constexpr char TAB_ANIMATOR_HIGHLIGHTED[] = "FadeIn";

  void Declare(engine::Fields& fields) override;

  int PetMax() const { return _petMax; }
  void SetPetMax(int count);
  /// May come before `CreateWindow`.
  void PetStatusFillIn(int petIndex, std::shared_ptr<AnimalDataAccessor> pet);
  const std::vector<int>& IdMemory() const { return _idMemory; }
  int ParentSelect() const { return _parentSelect; }

  /// Fades everything out. `WindowUpdate` then posts the mode's close event.
  void HideAllWindow();

  engine::Callback<void(int id, bool isNew)> OnChangedTarget;
  engine::Callback<void(int layer, int id, bool isNew)> OnChangedLayeredTarget;
  engine::Callback<void(int layer)> OnChangedLayer;
  engine::Callback<void(bool selected)> OnChangedSelected;
  engine::Callback<void(int prev, int crnt)> OnChangedParentIndex;
  engine::Action OnReturnParentMenu;
  engine::Action OnStartClose;

 protected:
  using Flag = std::optional<bool>;

  void CreateWindow();
  void CreateCursor();
  void Init();
  void ChangePetInfoActive();
  /// For the concrete window to call once a frame.
  void WindowUpdate();
  /// Fades the window out, and every group but the first.
  void GameStart();
  void CompFadeOut();

  /// To `OnChangedTarget`, or else to `OnChangedLayeredTarget` as the first layer.
  void InvokeOnChangedTarget(int id, bool isNew);

  IconManage& IconAt(int category, int slot) const;
  /// Those of the filled slots of all categories.
  std::vector<engine::Ref<IconManage>> Icons() const;

  /// Puts the cursor beside `target`, at its place: second among its siblings, or last if `lose`.
  void CursolPosChange(engine::Node& target, bool lose = false);
  /// An inactive animator is left alone. Without `fadeIn` it fades neither way.
  static void WindoAnimControll(engine::Ref<engine::Animator> animator, Flag reset, Flag fadeIn, Flag init = {});
  void CategoryAnimControll(int selected);
  void ChangeCategory();
  /// The tabs show the pictures from `page` on.
  void ChangeCategorySprite(int page);
  /// Without `press`, no top button is raised.
  void SetAnimParentButton(int button, Flag press, bool complete);
  /// False highlights the slot's icon, and true presses it.
  void SetAnimWindowButton(int category, int slot, Flag press);

  /// Marks the icon that is remembered for the current pet, or for the current top button.
  void RemoveUpdate() { MarkInUse(_idMemory[_petSelect]); }
  void RemoveUpdateInterior() { MarkInUse(_idMemory[_parentSelect]); }
  /// Counts what the pets have chosen against each icon's stock.
  void AmountUpdate();

  MenuMode _mode = MenuMode::Meal;
  std::shared_ptr<engine::Template> _templateWindow, _templateParticle, _cursorTemplate, _templateInfo;
  int _categoryCnt = 0;
  int _buttonCnt = 0;                                ///< Slots in each category.
  std::vector<engine::Ref<engine::Animator>> _fade;  ///< Closing waits for the first.
  std::vector<engine::Ref<engine::Animator>> _parentButton;
  engine::Ref<SpriteManager> _spriteManager;
  engine::Ref<CategoryManager> _categorySprite;

  engine::Ref<engine::Node> _cursor;
  std::vector<int> _iconCount;  ///< Filled slots by category.
  std::vector<int> _idMemory;   ///< What is chosen for each pet or top button; -1 for nothing.
  std::vector<Animal> _petType;
  int _petMax = 0;
  int _petSelect = 0;
  int _categorySelect = 0;
  int _parentSelect = 0;
  int _buttonSelect = 0;
  bool _windowNow = false;  ///< The icons have the focus.
  bool _modeFinish = false;
  bool _selectComp = false;
  bool _fadeStart = false;
  bool _fadeOutAll = false;
  bool _windowFade = true;

 private:
  void TakeParts(const SubMenuWindow& window);
  void CreatePetInfo(int petIndex);
  void MarkInUse(int id);

  std::vector<engine::Ref<engine::Node>> _petInfoParent;  ///< The status cards.
  std::vector<std::shared_ptr<AnimalDataAccessor>> _tmpAnimalDataList;
};

}  // namespace game
