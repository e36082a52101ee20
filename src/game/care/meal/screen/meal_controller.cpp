/*
 * Turns the window's buttons and the back key into the outcome of the choice. Choosing a food
 * stores it for the current pet and leads to the start event, while backing out leads to `Close`
 * and the leaving event. Moves, choices and back presses count only in `State::Window`, so a
 * second press during the fade does nothing.
 */
#include "game/care/meal/screen/meal_controller.h"

#include "game/care/meal/eat_food_container.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"

namespace game {

ENGINE_COMPONENT(MealController);

void MealController::Start() {
  MealMenu::Start();
  _backKey = Bind(&MealController::OnBack);
  _menuWindow->SetupIconButton(Bind(&MealController::OnMove), Bind(&MealController::OnDecide));
  _menuWindow->SetupControlButton(Bind(&MealController::OnDecide), _backKey);
  if (_iconParamList.empty()) {
    AskYesNo(TextData::GetText("Food_Go_Shop"), Bind(&MealController::OnGoShopAnswer));
  } else {
    AndroidBackKey::Add(_backKey);
  }
}

void MealController::OnMove(int index) {
  if (_state == State::Window) _menuWindow->ExecMove(index);
}

void MealController::OnDecide() {
  if (_state != State::Window || !_menuWindow->ExecDecide()) return;
  IdMemory[_mainMenuIndex] = _menuWindow->GetSelectId();
  // When nothing is selected now, `kNoFood` has been stored and the window stays open.
  if (GetId(_mainMenuIndex) == kNoFood) return;

  ChangeState(State::Game);
  // The particle must exist before the routine starts, since that waits for it to end before
  // fading.
  _menuWindow->CreateParticle(/*startButton=*/true);
  Audio::PlaySE(Audio::SystemSE().decide);
  StartRoutine(GameStartRoutine());
  _menuWindow->OutFocus();
  ChangeFadeWindow(FadeAnimStates::FadeOut);
  AndroidBackKey::Remove(_backKey);
}

void MealController::OnBack() {
  // A cancel that the window uses up itself leaves the menu open.
  if (_state != State::Window || _menuWindow->ExecCancle()) return;
  AndroidBackKey::Remove(_backKey);
  Close();
}

void MealController::OnGoShopAnswer(bool yes) {
  if (!yes) return AndroidBackKey::Add(_backKey);
  if (!_menuWindow->ExecCancle()) Close();
  if (const auto meal = GetNode().GetInParents<EatFoodContainer>()) meal->IsGoShop = true;
}

void MealController::Close() {
  _menuWindow->CreateParticle(/*startButton=*/false);
  MoveMainMenu(0);
  _menuWindow->OutFocus();
  ChangeFadeWindow(FadeAnimStates::FadeOut);
  Audio::PlaySE(Audio::SystemSE().cancel);
  HideAllWindow();
}

}  // namespace game
