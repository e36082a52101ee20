/*
 * Builds a category window from templates, resets it, marks its icons and runs its closing.
 * SetPetMax comes first, since it sizes the lists for each pet; CreateWindow then takes over the
 * window's parts and makes the status cards, and Init returns the selection and the animators to
 * their start. The concrete window shares the selection fields and _idMemory, from which the marks
 * are worked out. Closing spans several frames: HideAllWindow starts the fades, and WindowUpdate
 * posts the event when the first group is out.
 */
#include "game/menus/categories/sub_menu_controller.h"

#include "engine/core/log.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/screen/animation_util.h"
#include "game/menus/status/pet_info.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {

void SubMenuController::Declare(engine::Fields& fields) {
  SubMenuWindow::Declare(fields);
  fields("mode", _mode);
  fields("templateWindow", _templateWindow);
  fields("templateParticle", _templateParticle);
  fields("cursorTemplate", _cursorTemplate);
  fields("templateInfo", _templateInfo);
  fields("categoryCnt", _categoryCnt);
  fields("buttonCnt", _buttonCnt);
  fields("fade", _fade);
  fields("parentButton", _parentButton);
  fields("spriteManager", _spriteManager);
  fields("categorySprite", _categorySprite);
}

void SubMenuController::SetPetMax(int count) {
  _petMax = count;
  // Entries that exist already keep their values; only added ones start as -1. Init is what clears
  // them all.
  _idMemory.resize(count, -1);
  _petType.resize(count, Animal::Dog);
}

void SubMenuController::PetStatusFillIn(int petIndex, std::shared_ptr<AnimalDataAccessor> pet) {
  if (petIndex < 0 || petIndex >= _petMax) return;
  if (petIndex < std::ssize(_petInfoParent)) {
    _petInfoParent[petIndex]->Get<PetInfo>()->SetAnimalStatus(pet.get());
  } else {
    // The card does not exist yet, so the pet waits here until CreatePetInfo picks it up.
    _tmpAnimalDataList.resize(_petMax);
    _tmpAnimalDataList[petIndex] = pet;
  }
  _petType[petIndex] = pet->data.animal;
}

void SubMenuController::CreateWindow() {
  engine::Node& window = Instantiate(*_templateWindow, &GetNode());
  window.SetSiblingIndex(_mode == MenuMode::FoodShop ? 1 : 0);
  _windowAnim = window.Get<engine::Animator>();
  TakeParts(*window.Get<SubMenuWindow>());

  // Gives every pet an entry, null if none was filled in, so that CreatePetInfo can index the
  // list.
  _tmpAnimalDataList.resize(_petMax);
  for (int i = 0; _templateInfo && i < _petMax; ++i) CreatePetInfo(i);
  _tmpAnimalDataList.clear();
}

void SubMenuController::TakeParts(const SubMenuWindow& window) {
  // The template must hold at least _categoryCnt categories with _buttonCnt slots each, as neither
  // count is checked.
  for (int i = 0; i < _categoryCnt; ++i) {
    _iconRectParent.push_back(window._iconRectParent[i]);
    _iconRect.emplace_back(window._iconRect[i].begin(), window._iconRect[i].begin() + _buttonCnt);
    _categoryAnim.push_back(window._categoryAnim[i]);
    // Must happen before the tab's first Update, which switches off a tab that is not enabled.
    // Tabs beyond _categoryCnt are left to do just that.
    _categoryAnim.back()->GetNode().Get<CategoryManager>()->EnableCategory();
  }
  _scrollbarRect = window._scrollbarRect;
  _windowArrow = window._windowArrow;
  _windowDescription = window._windowDescription;
  _windowTitle = window._windowTitle;
  _itemEmpty = window._itemEmpty;
}

void SubMenuController::CreatePetInfo(int petIndex) {
  constexpr float kCardSpacing = 117;
  engine::Node& card = Instantiate(*_templateInfo, &GetNode());
  PetInfo& info = *card.Get<PetInfo>();
  if (_mode == MenuMode::Clothes) {
    info.ShowHighlighted(true);
  } else {
    // Cards stack upwards from the template's position: pet 0 stays there, and pet 2 sits 234
    // above it.
    card.SetLocalPosition(card.LocalPosition() + engine::kUp * (kCardSpacing * static_cast<float>(petIndex)));
  }
  if (const auto& pet = _tmpAnimalDataList[petIndex]) info.SetAnimalStatus(pet.get());
  _petInfoParent.emplace_back(card);
  _fade.push_back(card.Get<engine::Animator>());
}

void SubMenuController::CreateCursor() { _cursor = Instantiate(*_cursorTemplate, &GetNode()); }

void SubMenuController::ChangePetInfoActive() {
  for (const auto& card : _petInfoParent) card->SetActive(true);
}

void SubMenuController::Init() {
  std::ranges::fill(_idMemory, -1);
  ChangePetInfoActive();
  _categorySelect = 0;
  _buttonSelect = 0;
  _selectComp = false;
  _windowNow = false;
  CategoryAnimControll(0);
  SetAnimWindowButton(0, 0, {});
  for (int i = 0; i < std::ssize(_iconRectParent); ++i) {
    // The other pages get no value rather than false, so they receive the Init trigger without a
    // fade.
    const Flag fadeIn = i == _categorySelect ? Flag(true) : Flag();
    WindoAnimControll(_iconRectParent[i]->GetNode().Get<engine::Animator>(), {}, fadeIn, /*init=*/true);
  }
  SetAnimParentButton(_parentSelect, false, _selectComp);
  if (_mode != MenuMode::Clothes) ChangeCategorySprite(0);
}

void SubMenuController::InvokeOnChangedTarget(int id, bool isNew) {
  OnChangedTarget ? OnChangedTarget(id, isNew) : OnChangedLayeredTarget(WINDOW_LAYER, id, isNew);
}

IconManage& SubMenuController::IconAt(int category, int slot) const {
  return *_iconRect[category][slot]->GetNode().Child(0).Get<IconManage>();
}

std::vector<engine::Ref<IconManage>> SubMenuController::Icons() const {
  std::vector<engine::Ref<IconManage>> icons;
  for (int category = 0; category < std::ssize(_iconCount); ++category) {
    for (int slot = 0; slot < _iconCount[category]; ++slot) icons.emplace_back(IconAt(category, slot));
  }
  return icons;
}

void SubMenuController::MarkInUse(int id) {
  // Writes every icon, so the previous mark goes as the new one is set, and an item listed in two
  // categories is marked in both.
  for (const auto& icon : Icons()) icon->Remove = icon->IconId == id;
}

void SubMenuController::AmountUpdate() {
  for (const auto& icon : Icons()) {
    // Counting restarts at zero, so repeated calls do not add up.
    icon->UsingAmount = 0;
    for (int pet = 0; pet < std::ssize(_idMemory); ++pet) {
      if (_idMemory[pet] != icon->IconId) continue;
      // With a stock of 2 chosen by pets 0 and 1, the second match reaches 2 and disables the icon
      // for pet 2. The current pet's own choice does not disable it, and outside the Meal mode the
      // flag is written as false.
      const bool usedUp = ++icon->UsingAmount >= icon->Amount;
      icon->ButtonAnimator()->SetBool("Disabled", usedUp && pet != _petSelect && _mode == MenuMode::Meal);
    }
  }
}

void SubMenuController::GameStart() {
  WindoAnimControll(_windowAnim, {}, /*fadeIn=*/false);
  // Starts at 1 to leave the first group visible; HideAllWindow fades that one too.
  for (size_t i = 1; i < _fade.size(); ++i) WindoAnimControll(_fade[i], {}, /*fadeIn=*/false);
  _fadeStart = true;
}

void SubMenuController::HideAllWindow() {
  OnStartClose();
  WindoAnimControll(_windowAnim, {}, /*fadeIn=*/false);
  for (const auto& group : _fade) WindoAnimControll(group, {}, /*fadeIn=*/false);
  _windowFade = true;
  _fadeOutAll = true;
}

void SubMenuController::WindowUpdate() {
  constexpr float kScrollStep = 360;
  if (_windowNow && !_modeFinish && _windowFade) {
    // Integer division scrolls by whole views: slots 0 to 7 stay at 0, and slot 10 gives 10 / 8 =
    // 1, so 360. A negative slot counts as 0.
    const int steps = std::max(_buttonSelect, 0) / ICON_MAX;
    _iconRectParent[_categorySelect]->GetNode().SetLocalPosition({0, kScrollStep * static_cast<float>(steps), 0});
  }
  CategoryAnimControll(_categorySelect);
  if (_fadeOutAll && IsFadedOut(_fade.front())) {
    // Cleared before posting, so that one HideAllWindow leads to one close event.
    _fadeOutAll = false;
    CompFadeOut();
  }
}

void SubMenuController::CompFadeOut() {
  // Indexed by MenuMode, so the entries must keep the order of that enum.
  constexpr Event kCloseEventByMode[] = {
      Event::UI_OnOutMealUI,     Event::UI_OnOutThrowUI,    Event::UI_OnOutDiscUI,       Event::UI_OnOutFoodShopUI,
      Event::UI_OnOutInteriorUI, Event::UI_OnOutMakeOverUI, Event::UI_OnOutRenovationUI, Event::UI_OnOutClothesUI};
  EventNotifier::Notify(kCloseEventByMode[static_cast<int>(_mode)]);
}

}  // namespace game
