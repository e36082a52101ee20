/*
 * Runs the touch screen from fade-in to the notice that it has gone. Start fades the windows in
 * and ties the two turn buttons to flags of the camera above; SetupButton then finds the
 * communication above and gives it the back button. On the way out, HideControls sends the footer
 * off, while HideAllWindow fades the listed windows and starts a routine that waits for that
 * footer before it posts the event.
 */
#include "game/care/touch/feedback/touch_pet_controller.h"

#include "game/care/touch/touch_camera.h"
#include "game/care/touch/touch_communication.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/overlays/signs.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/widgets/buttons.h"
#include "game/menus/status/pet_info.h"

namespace game {
namespace {

/// Keeps `held`, a field of `camera`, true for as long as the button is.
void TrackHold(LongTapButton& button, TouchCommunicationCamera& camera, bool& held) {
  // Old handlers go first, so that setting up again does not stack a second pair on the button.
  button.onTapDown.Clear();
  button.onTapUp.Clear();
  // The handlers keep a reference to `held`, not its value, so it must be a field that lives as
  // long as the camera they are bound to.
  button.onTapDown.Add(camera.Bind([&held] { held = true; }));
  button.onTapUp.Add(camera.Bind([&held] { held = false; }));
}

}  // namespace

ENGINE_COMPONENT(TouchPetController);

void TouchPetController::Declare(engine::Fields& fields) {
  fields("fadeAnim", _fadeAnim);
  fields.Required("petinfoTemplate", _petinfoTemplate);
  fields.Required("petinfoHang", _petinfoHang);
  fields.Required("approachGameGrp", _approachGameGrp);
  fields.Required("approachBackButton", _approachBackButton);
  fields.Required("operationGuide", _operationGuide);
  fields.Required("operationGuideObj", _operationGuideObj);
  fields.Required("camRotateGrp", _camRotateGrp);
  fields.Required("leftCamRotateButton", _leftCamRotateButton);
  fields.Required("rightCamRotateButton", _rightCamRotateButton);
}

void TouchPetController::InitTouchPet() {
  for (const auto& window : _fadeAnim) FadeInAfresh(window->Get<engine::Animator>());
  AnimationUtil::ChangeFooterAnim(_approachGameGrp, true);
  FadeInAfresh(_camRotateGrp);
  FadeInAfresh(_operationGuide);
  SetupCamRotateButton();
}

void TouchPetController::SetupCamRotateButton() {
  const auto camera = GetNode().GetInParents<TouchCommunicationCamera>();
  // With no camera above, the turn buttons stay unconnected and the rest of the screen still
  // works.
  if (!camera) return;
  TrackHold(*_leftCamRotateButton, *camera, camera->FreeCameraLeftRotate);
  TrackHold(*_rightCamRotateButton, *camera, camera->FreeCameraRightRotate);
}

void TouchPetController::PetStatusFillIn(const AnimalDataAccessor& pet) {
  _petinfo = engine::Instantiate(*_petinfoTemplate, _petinfoHang.Get());
  // In this list the card fades out with the other windows in HideAllWindow, and fades in with
  // them if it is added before Start runs.
  _fadeAnim.push_back(_petinfo);
  _petinfo->Get<PetInfo>()->SetAnimalStatus(&pet);
}

void TouchPetController::SetupButton() {
  // The result is used unchecked from here on, so the screen must hang somewhere below a
  // TouchCommunication.
  _communication = GetNode().GetInParents<TouchCommunication>();
  if (_communication->IsFirstPlay()) {
    // On the first play there is no way back: the button is hidden and the Android key is not
    // registered either.
    _approachBackButton->GetNode().SetActive(false);
  } else {
    AndroidBackKey::Add(Bind(&TouchPetController::OnBackButton));
  }
  _approachBackButton->onClick.Clear();
  _approachBackButton->onClick.Add(Bind(&TouchPetController::OnBackButton));
  _communication->OnApproachButton();
}

void TouchPetController::SetGuide(const std::string& text) { _operationGuideObj->SetDescription(text); }

void TouchPetController::ShowGuide(bool shown) {
  AnimationUtil::ChangeFadeAnim(_operationGuide, shown ? FadeAnimStates::FadeIn : FadeAnimStates::FadeOut);
}

void TouchPetController::OnBackButton() {
  // Both ways back are shut before the communication hears of it, so one press of either cannot be
  // followed by a second.
  AndroidBackKey::Remove(Bind(&TouchPetController::OnBackButton));
  _approachBackButton->SetInteractable(false);
  _communication->OnBackButton();
}

void TouchPetController::HideControls() {
  AnimationUtil::ChangeFooterAnim(_approachGameGrp, false);
  AnimationUtil::ChangeFadeAnim(_camRotateGrp, FadeAnimStates::FadeOut);
  AnimationUtil::ChangeFadeAnim(_operationGuide, FadeAnimStates::FadeOut);
}

void TouchPetController::HideAllWindow() {
  Audio::PlaySE(Audio::SystemSE().cancel);
  for (const auto& window : _fadeAnim) AnimationUtil::ChangeFadeAnim(*window, FadeAnimStates::FadeOut);
  StartRoutine(FinishModeRoutine());
}

engine::Routine TouchPetController::FinishModeRoutine() {
  // The wait is on the footer alone; the windows faded by HideAllWindow are not waited for.
  co_await WaitForWindowClosed(_approachGameGrp);
  EventNotifier::Notify(Event::UI_OnOutTouchPetHUD);
  DebugLogManager::addLog("TouchPetController", "ModeFinish");
}

}  // namespace game
