// The touch area of the room's camera, and the controls of the camera mode.

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "game/foundation/cameras/animal_camera_controller.h"
#include "game/foundation/dialogs/exit_question.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/overlays/signs.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/main_menu/menu_controller.h"
#include "game/menus/main_menu/menu_recording.h"
#include "game/menus/windows/button_wiring.h"
#include "game/progress/tutorial/tutorial.h"

namespace game {
namespace {

using CtrlMode = FreeCamera::CtrlMode;

// Negative, so the camera turns against the swipe: a delta of 0.5 on an axis becomes -10.
constexpr float kTurnPerSwipe = -20;

// A list that was left empty simply gets no text.
void Describe(const std::vector<engine::Ref<UIOperationGuide>>& guides, std::string_view textId) {
  for (const auto& guide : guides) guide->SetDescription(TextData::GetText(textId));
}

}  // namespace

void MenuController::DeclareCamera(engine::Fields& fields) {
  fields.Required("cameraGrp", _cameraGrp);
  fields.Required("cameraInput", _cameraInput);
  fields.Required("cameraBackButton", _cameraBackButton);
  fields.Required("prevCamChangeButton", _prevCamChangeButton);
  fields.Required("nextCamChangeButton", _nextCamChangeButton);
  fields.Required("cameraHideButton", _cameraHideButton);
  fields.Required("cameraHideGroup", _cameraHideGroup);
  fields.Required("cameraFrendsModeGroup", _cameraFrendsModeGroup);
  fields.Required("cameraFixedModeGroup", _cameraFixedModeGroup);
  fields.Required("cameraFreeModeGroup", _cameraFreeModeGroup);
  fields.Required("freeCamRotateToggle", _freeCamRotateToggle);
  fields.Required("freeCamTrackToggle", _freeCamTrackToggle);
  fields.Required("freeCamVerticalToggle", _freeCamVerticalToggle);
  fields.Required("freeCamNavigation", _freeCamNavigation);
  fields("camRotateGuide", _camRotateGuide);
  fields("camTrackGuide", _camTrackGuide);
  fields("camVerticalGuide", _camVerticalGuide);
  fields("camScaleGuide", _camScaleGuide);
  fields.Required("cameraTitle", _cameraTitle);
  fields.Required("recording", _recording);
}

// Called each frame with the camera that is in use; a null one is skipped. The rotation is
// overwritten by each swipe, while the pinch is added to the track value already reached.
void MenuController::OnFreeCameraInput(engine::Ref<AnimalCameraController> camera) {
  if (!camera) return;
  // A pinch also moves fingers over the area, so no swipe is turned into rotation while one is
  // under way.
  if (!TouchInput->IsInputing) camera->CameraRotateDelta = SwipeInput->Delta * kTurnPerSwipe;
  camera->SetTrackValue(camera->TrackValue() + TouchInput->Delta);
}

// Binds what needs no `ViewModeControls`. The previous and next buttons and the three toggles wait
// for `SetupChangeCameraButton`, which knows the view they act on.
void MenuController::SetupCameraButton() {
  _cameraBackButton->onClick.Add(Bind(&MenuController::OnCameraBackButton));
  _cameraHideButton->onClick.Add(Bind(&MenuController::OnCameraHideButton));
  _recording->OnRecordingChanged = Bind(&MenuController::OnRecordingChanged);
  Describe(_camRotateGuide, "CameraGuide_Rotate");
  Describe(_camTrackGuide, "CameraGuide_Track");
  Describe(_camVerticalGuide, "CameraGuide_Vertical");
  Describe(_camScaleGuide, "CameraGuide_Scale");
}

void MenuController::OnCaretakerButton() {
  if (!Accepts(MenuState::Parent)) return;
  _menuState = MenuState::Camera;
  AnimationUtil::ChangeFadeAnim(_cameraGrp, FadeAnimStates::FadeIn);
  AnimationUtil::ChangeFadeAnim(_cameraHideGroup, FadeAnimStates::FadeIn);
  AndroidBackKey::Remove(ExitApplication);
  // The back key gets its camera handler only from this callback, not at the moment the mode
  // opens. `ExitApplication` is already off by then, so the key does not raise the exit question
  // here.
  Tutorial::PlayIfDue(TutorialType::Caretaker,
                      Bind([this] { AndroidBackKey::Add(Bind(&MenuController::OnCameraBackButton)); }));
  FadeOthers(false);
  Audio::PlaySE(Audio::SystemSE().decide);
  // Sent last, so listeners find the state at `Camera` and the fades already requested.
  EventNotifier::Notify(Event::UI_OnPressedViewModeButton);
}

void MenuController::SetupChangeCameraButton(ViewModeControls& view, engine::Action onExit) {
  // Has to be read before the move in the next statement, which may leave `onExit` without its
  // owner. The handlers below hold `view` by reference and are tied to this lifetime, so they must
  // not outlive it.
  const engine::Lifetime viewLife = onExit.Owner();
  onExitCamera = std::move(onExit);
  view.menuController = this;

  // The click handler is replaced rather than added, since this method may run again for a new
  // view; with two handlers, one press would count twice or reach an old view.
  const auto bindSwitch = [&](engine::Button& button, int step, const sounds::Clip& sound) {
    const auto onClick = [this, &view, step, sound] {
      if (_menuState != MenuState::Camera || !_isDisplay) return;
      Audio::PlaySE(sound);
      // Presses add up until the view takes them: two on next and one on previous leave 1.
      view.GoNextCamera += step;
    };
    ReplaceClick(button, {viewLife, onClick});
  };
  bindSwitch(*_prevCamChangeButton, -1, Audio::SystemSE().back);
  bindSwitch(*_nextCamChangeButton, 1, Audio::SystemSE().next);

  const auto choose = [this, &view](CtrlMode mode) {
    view.FreeCameraControlMode = mode;
    SetFreeCamNavigation(static_cast<int>(mode));
  };
  const auto bindMode = [&](engine::Toggle& toggle, CtrlMode mode) {
    const auto onChanged = [choose, mode](bool isOn) {
      // The toggle that goes off reports false and is ignored; the mode is set by the one that
      // goes on.
      if (isOn) choose(mode);
    };
    // Drops the handlers bound for an earlier view.
    toggle.onValueChanged.Clear();
    toggle.onValueChanged.Add({viewLife, onChanged});
  };
  bindMode(*_freeCamRotateToggle, CtrlMode::Rotate);
  bindMode(*_freeCamTrackToggle, CtrlMode::TrackMove);
  bindMode(*_freeCamVerticalToggle, CtrlMode::VerticalMove);
  _freeCamRotateToggle->SetOn(true);
  // Chosen outright as well, so the mode and its navigation are right even if `SetOn` finds the
  // toggle already on and reports no change.
  choose(CtrlMode::Rotate);
}

// The groups exclude one another: `Fixed` fades its own group in and the other two out. `None`
// matches no row, so all three fade out.
void MenuController::ShowCameraModeGroup(CameraModeGroup shown) {
  const std::pair<CameraModeGroup, const AnimatorRef&> groups[] = {{CameraModeGroup::Friends, _cameraFrendsModeGroup},
                                                                   {CameraModeGroup::Fixed, _cameraFixedModeGroup},
                                                                   {CameraModeGroup::Free, _cameraFreeModeGroup}};
  for (const auto& [mode, group] : groups) {
    AnimationUtil::ChangeFadeAnim(group, mode == shown ? FadeAnimStates::FadeIn : FadeAnimStates::FadeOut);
  }
}

// A mode outside the list, such as -1, hides every navigation node.
void MenuController::SetFreeCamNavigation(int mode) {
  for (int i = 0; i < std::ssize(_freeCamNavigation); ++i) _freeCamNavigation[i]->SetActive(i == mode);
}

// Hides or shows the controls without leaving the mode. It checks only the state and not
// `_isDisplay`, since the same button has to bring the controls back.
void MenuController::OnCameraHideButton() {
  if (_menuState != MenuState::Camera) return;
  _isDisplay = !_isDisplay;
  _cameraHideButton->GetNode().Get<engine::Animator>()->SetBool("Display", _isDisplay);
  AnimationUtil::ChangeFadeAnim(_cameraHideGroup, _isDisplay ? FadeAnimStates::FadeIn : FadeAnimStates::FadeOut);
  const engine::Action leave = Bind(&MenuController::OnCameraBackButton);
  // The back key may leave only while the controls are shown and nothing is recorded. Showing them
  // during a recording therefore does not put the handler back; `OnRecordingChanged` does that
  // when the recording stops.
  _isDisplay && !_recording->IsRecording() ? AndroidBackKey::Add(leave) : AndroidBackKey::Remove(leave);
}

void MenuController::OnCameraBackButton() {
  // Removed before the check, so a press that comes while the controls are hidden uses the handler
  // up. `OnCameraHideButton` adds it again when they are shown.
  AndroidBackKey::Remove(Bind(&MenuController::OnCameraBackButton));
  if (_menuState != MenuState::Camera || !_isDisplay) return;
  ReturnToParent();
  Audio::PlaySE(Audio::SystemSE().cancel);
  // The member is emptied before the call, so the callback runs once, and a new one that it may
  // set is not overwritten. The state is already `Parent` at this point.
  std::exchange(onExitCamera, {})();
}

void MenuController::SetupRecording() { _recording->SetupRecording(); }

void MenuController::DestroyRecording() { _recording->DestroyRecording(); }

// Closes both ways out while a recording runs, the button on screen and the back key, and opens
// both again when it ends. The removal works with a freshly bound action, so it counts on that
// being equal to the one added.
void MenuController::OnRecordingChanged(bool recording) {
  _cameraBackButton->GetNode().SetActive(!recording);
  const engine::Action leave = Bind(&MenuController::OnCameraBackButton);
  recording ? AndroidBackKey::Remove(leave) : AndroidBackKey::Add(leave);
}

}  // namespace game
