/*
 * Joins the meal to its food window, which may appear after the pets are added: the records are
 * kept here and filled in again whenever a pet or the window arrives. Opening the screen starts
 * the choice routine. `Update` sees that and makes the window, and the routine then compares the
 * window's choices frame by frame until an event ends it.
 */
#include "game/care/meal/screen/eat_food_hud.h"

#include "engine/scene/routine_slot.h"
#include "game/care/meal/screen/meal_controller.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/heard.h"

namespace game {

using engine::Routine;

ENGINE_COMPONENT(EatFoodHUD);

void EatFoodHUD::AddAnimal(std::shared_ptr<AnimalDataAccessor> record) {
  _animalData.push_back({MealMenu::kNoFood, std::move(record)});
  FillStatusCards();
}

void EatFoodHUD::OpenUI(Listeners listeners) {
  ReplaceRoutine(*this, _updateUI, UpdateSelectFood(std::move(listeners)));
}

void EatFoodHUD::Update() {
  // Emptying the member makes this happen once, while the temporary keeps the template alive for
  // the copying.
  if (UITemplate && _updateUI) GetInstanceController(Instantiate(*std::exchange(UITemplate, {}), &GetNode()));
}

void EatFoodHUD::GetInstanceController(engine::Node& window) {
  _mealController = window.Get<MealController>();
  FillStatusCards();
}

void EatFoodHUD::FillStatusCards() {
  if (!_mealController) return;
  // The maximum goes first, as the controller refuses a pet number at or above it.
  _mealController->SetPetMax(static_cast<int>(_animalData.size()));
  for (int i = 0; i < std::ssize(_animalData); ++i) {
    if (_animalData[i]._accessor) _mealController->PetStatusFillIn(i, _animalData[i]._accessor);
  }
}

Routine EatFoodHUD::UpdateSelectFood(Listeners listeners) {
  co_await engine::Until([this] { return _mealController; });
  const Heard cancelled(Event::UI_OnOutMealUI);
  const Heard started(Event::UI_OnSelectStartMealButton);
  while (!started && !cancelled) {
    PassOnChoices(listeners);
    co_await engine::NextFrame();
  }
  // If both events were heard, leaving wins.
  listeners.start(!cancelled);
}

void EatFoodHUD::PassOnChoices(const Listeners& listeners) {
  listeners.changeFocus(_mealController->GetPetIndex());
  for (int i = 0; i < std::ssize(_animalData); ++i) {
    const int chosen = _mealController->GetId(i);
    if (std::exchange(_animalData[i]._selected, chosen) != chosen) listeners.changeFood(i, chosen);
  }
}

Routine EatFoodHUD::OnCloseUI() {
  // Ended first, or it would take the window's closing event for the player leaving.
  ClearRoutine(_updateUI);
  if (_mealController) {
    co_await CloseAndHear(Bind([this] { _mealController->HideAllWindow(); }), Event::UI_OnOutMealUI);
  }
  _animalData.clear();
}

Routine EatFoodHUD::OpenCommonDialog(std::string text) {
  co_await ShowMessageUntilClosed(std::move(text));
  co_await engine::NextFrame();
}

}  // namespace game
