/*
 * Builds the list of foods from the two saved stocks and keeps one chosen food for each pet. The
 * pets' records decide which foods the tabs show and which are marked as favourites, and a count
 * of selected foods enables the start button. Both ways out, starting and leaving, wait for the
 * top buttons to fade and then post an event, so listeners hear of it once the menu is gone.
 */
#include "game/care/meal/screen/meal_menu.h"

#include "engine/core/log.h"
#include "engine/ui/sprite_image.h"
#include "game/content/master/master.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/menus/windows/item_tabs.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(MealMenu);

namespace {

constexpr const char* EMPTY_TEXT_ID = "Meal_DoNotHaveItem";
constexpr auto& TAB_TEXT_ID_LIST = FoodTabs::kTextIds;

/// The pet keeps it to itself until it has once tasted it.
bool IsKnownVeryFavorite(const AnimalDataAccessor* pet, int foodId) {
  return pet && engine::HasAny(pet->data.eventFlag, AnimalEventFlag::DispVeryFavoriteFood) &&
         pet->FoodFavorite(foodId) == static_cast<int>(FoodIconParam::FoodFavorite::VeryFavorite);
}

}  // namespace

void MealMenu::Declare(engine::Fields& fields) {
  MenuCommon::Declare(fields);
  fields.Required("defaultSprite", _defaultSprite);
}

engine::Result<> MealMenu::Validate() const {
  // 3 + 1 makes four, with the start button last, because it is told apart by its place alone.
  if (std::ssize(_mainMenuButtons) != MEM_SIZE_MAX + BUTTON_NUM_DIFF) {
    return engine::Error{"mainMenuButtons needs a button for each of three pets, and then the start button"};
  }
  const auto holdsButtons = [this](const auto& group) { return group.Get() == _mainMenuButtons.back()->Parent(); };
  if (std::ranges::none_of(_fadeAnim, holdsButtons)) {
    return engine::Error{"fadeAnim needs the parent of the top buttons, since closing waits for it to fade"};
  }
  return {};
}

void MealMenu::Start() {
  // Sized before the spare buttons are dropped, which goes by its length, so `PetMax` must be
  // final here.
  IdMemory.assign(PetMax(), kNoFood);
  _petIndex = _mainMenuIndex;
  for (const FoodSaveData& stock : UserData::GetFoodDataList()) AddFood(stock.id, stock.count);
  for (const FoodSaveData& stock : UserData::GetSpecialFoodDataList()) AddFood(stock.id, stock.count);
  DropSpareButtons();
  Init(EMPTY_TEXT_ID, TAB_TEXT_ID_LIST);

  ChangeFadeWindow(FadeAnimStates::Init);
  if (_petInfoParent) _fadeAnim.push_back(_petInfoParent);
  FadeInGroups();
  ChangeState(State::Window);
  ChangeAnimMainMenuButton(_mainMenuIndex);
  _menuWindow->ChangeCursorTargetIcon(0);
  ChangeFadeWindow(FadeAnimStates::FadeIn);
}

void MealMenu::AddFood(int id, int count) {
  const auto food = Master::Food::GetParam(id);
  if (count < 1 || !food) return;
  FoodIconParam& icon = AddIcon();
  icon.Describe(*food);
  icon.count = count;
  icon.material = food->materialType;
  icon.target = food->targetAnimal;
  icon.sprite = GetSprite(food->GetIconSpriteName());
  // The mark goes by the pet that is current at the start.
  if (_petIndex < PetMax() && IsKnownVeryFavorite(_animalData[_petIndex].get(), id)) {
    icon.favorite = FoodIconParam::FoodFavorite::VeryFavorite;
  }
}

void MealMenu::DropSpareButtons() {
  // With one pet, two buttons go from the front. Button 0 is then the pet and button 1 the start,
  // so pet numbers match button numbers.
  for (int spare = MEM_SIZE_MAX - MemSize(); spare > 0; --spare) {
    _mainMenuButtons.front()->SetActive(false);
    _mainMenuButtons.erase(_mainMenuButtons.begin());
  }
}

bool MealMenu::TabFilterFunc(const FoodIconParam& icon, int tab) const {
  // The start button's index equals `PetMax`, so this stops before `PetType` is read with it.
  if (_mainMenuIndex >= PetMax() || icon.target != PetType[_mainMenuIndex]) return false;
  return FoodTabs::Lists(icon.material, tab);
}

void MealMenu::PetStatusFillIn(int petNum, std::shared_ptr<AnimalDataAccessor> pet) {
  if (petNum < 0 || petNum >= PetMax()) return;
  MenuCommon::PetStatusFillIn(petNum, pet);
  // Needs a record, and reads it before the last line moves the pointer away.
  PetType[petNum] = pet->data.animal;
  _animalData[petNum] = std::move(pet);
}

void MealMenu::OnChangeSelect(int id, bool selected) {
  _selectItemCnt += selected ? 1 : -1;
  MenuCommon::OnChangeSelect(id, selected);
  const FoodIconParam* food = FindIcon(id);
  const auto picture = _mainMenuButtons[_mainMenuIndex]->Search("Icon");
  // Unselecting puts the default picture back on the current pet's button.
  if (food && picture) picture->Get<engine::SpriteImage>()->sprite = selected ? food->sprite : _defaultSprite;
}

void MealMenu::ChangeAnimMainMenuButton(int selectIndex) {
  const bool canStart = _selectItemCnt > 0;
  const auto show = [&](int index, ButtonAnimStates state) {
    // With no food chosen the start button is skipped here, so it keeps the disabled look given
    // below. If both calls name the same button, the later highlight stays.
    if (canStart || !IsStartButton(index)) AnimationUtil::ChangeButtonAnim(*_mainMenuButtons[index], state);
  };
  AnimationUtil::ChangeButtonAnim(*_mainMenuButtons.back(),
                                  canStart ? ButtonAnimStates::Normal : ButtonAnimStates::Disabled);
  show(_mainMenuIndex, ButtonAnimStates::Normal);
  show(selectIndex < 0 ? _mainMenuIndex : selectIndex, ButtonAnimStates::Highlighted);
}

engine::Routine MealMenu::GameStartRoutine() {
  while (_menuWindow->IsParticlePlaying()) co_await engine::NextFrame();
  ChangeFade(FadeAnimStates::FadeOut);
  co_await WaitWhileFadedIn(_mainMenuButtonsParent);
  EventNotifier::Notify(Event::UI_OnSelectStartMealButton);
}

void MealMenu::HideAllWindow() {
  // Set first, so that button presses are ignored while the menu fades.
  ChangeState(State::Finish);
  StartRoutine(FinishModeRoutine());
}

engine::Routine MealMenu::FinishModeRoutine() {
  FadeOutGroups();
  co_await WaitWhileFadedIn(_mainMenuButtonsParent);
  EventNotifier::Notify(Event::UI_OnOutMealUI);
  engine::LogInfo("ModeFinish");
}

}  // namespace game
