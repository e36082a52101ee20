/*
 * Drives the room's command panel as a small state machine around `_menuState`. A top button picks
 * the window, an entry button picks the entry, and the pair `_parentIndex`, `_childIndex` is what
 * the panel finally reports. Leaving sets `TransitionFade`, fades the panel out and then runs a
 * callback or posts that pair as an event. `InitMenuWindow` is what makes the panel usable again
 * afterwards. Handlers for the player's presses check the state first, so a late press during a
 * fade does nothing.
 */
#include "game/menus/main_menu/menu_controller.h"

#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/dialogs/exit_question.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/permissions/permission_utility.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/menus/main_menu/menu_window_param.h"
#include "game/menus/status/pet_info_manager.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

/// The step of the first-touch tutorial after which it has nothing more to ask of the menu.
constexpr int kLastTutorialStep = 1;

}  // namespace

ENGINE_COMPONENT(MenuController);

void MenuController::Declare(engine::Fields& fields) {
  fields.Required("parentParent", _parentParent);
  fields.Required("parentButton", _parentButton);
  fields.Required("windowController", _windowController);
  // Extra groups that fade together with the panel; `OnCreate` appends the three fixed ones to
  // this list.
  fields("otherFadeObj", _otherFadeObj);
  fields.Required("petinfoManagerTemplate", _petinfoManagerTemplate);
  fields.Required("petInfoParent", _petInfoParent);
  fields.Required("sideParent", _sideParent);
  fields.Required("caretakerButton", _caretakerButton);
  fields.Required("arPetButton", _arPetButton);
  fields.Required("actionButton", _actionButton);
  fields.Required("achievementButton", _achievementButton);
  DeclareReward(fields);
  DeclareCamera(fields);
}

// The lists checked here are indexed directly by window or by class, mostly without a bounds
// check, so a wrong length has to be reported before the menu runs.
engine::Result<> MenuController::Validate() const {
  if (_parentButton.size() != kWindowCount || _windowController.size() != kWindowCount) {
    return engine::Error{"parentButton and windowController need an element for each window"};
  }
  if (_iconTicket.size() != kClassCount || _rewardDiscSprite.size() != kClassCount ||
      _trophyImage.size() != kClassCount) {
    return engine::Error{"iconTicket, rewardDiscSprite and trophyImage need an element for each class"};
  }
  return {};
}

void MenuController::OnCreate() {
  _otherFadeObj.insert(_otherFadeObj.end(), {_parentParent, _sideParent, _petInfoParent});
  SwipeInput = _cameraInput->Get<game::SwipeInput>();
  TouchInput = _cameraInput->Get<PinchInOut>();
  // The touch area stays off until `ShowCameraInput(true)`.
  _cameraInput->SetActive(false);
}

void MenuController::Start() {
  for (int window = 0; window < kWindowCount; ++window) SetupWindowButtons(window);
  SetupRewardButtons();
  _caretakerButton->onClick.Add(Bind(&MenuController::OnCaretakerButton));
  _arPetButton->onClick.Add(Bind(&MenuController::OnARButton));
  _actionButton->onClick.Add(Bind(&MenuController::OnCallButton));
  _achievementButton->onClick.Add(Bind(&MenuController::OnAchievementButton));
  SetupCameraButton();
}

// `count` is only kept for `PetMax`; the manager is not given it. Until this has run,
// `UpdateAnimalStatus` and `SetPagesEnabled` do nothing.
void MenuController::InitPetInfo(int count) {
  _petMax = count;
  _petinfoManager = Instantiate(*_petinfoManagerTemplate, &_petInfoParent->GetNode()).Get<PetInfoManager>();
  _petinfoManager->Initialize();
}

void MenuController::UpdateAnimalStatus() {
  if (_petinfoManager) _petinfoManager->UpdateInfos();
}

void MenuController::SetPagesEnabled(bool enabled) {
  if (_petinfoManager) _petinfoManager->SetInputEnable(enabled);
}

// Ends the `TransitionFade` that `Leave` began. The selection goes back to window 0, entry 0, and
// a prize window that is still showing is reset without a fade-out.
void MenuController::InitMenuWindow() {
  InitWindows();
  for (const AnimatorRef& group : _otherFadeObj) FadeInAfresh(group);
  if (IsFadedIn(_rewardObj)) AnimationUtil::ChangeFadeAnim(_rewardObj, FadeAnimStates::Init);
  _menuState = MenuState::Parent;
  SetPagesEnabled(true);
  UserData::DoReserveAutoSave();
}

// Shared by the windows and the camera mode, which is why it fades the camera group out in either
// case. The back key and the window itself are left to the caller.
void MenuController::ReturnToParent() {
  _menuState = MenuState::Parent;
  AnimationUtil::ChangeFadeAnim(_cameraGrp, FadeAnimStates::FadeOut);
  FadeOthers(true);
  UserData::DoReserveAutoSave();
}

// Fading in touches only the groups that are out. An open window has faded out just `_sideParent`,
// so on the way back the groups that stayed visible are left alone.
void MenuController::FadeOthers(bool shown) {
  for (const AnimatorRef& group : _otherFadeObj) {
    if (shown && IsFadedIn(group)) continue;  // It would blink.
    AnimationUtil::ChangeFadeAnim(group, shown ? FadeAnimStates::FadeIn : FadeAnimStates::FadeOut);
  }
}

void MenuController::Hide() {
  // The empty lambda matters: with an empty `Action`, `FadeMyHome` would post the selected
  // command.
  Leave([] {});
}

void MenuController::Leave(engine::Action onFaded) {
  // Set before the routine starts, so that a second press in the same fade is already refused.
  _menuState = MenuState::TransitionFade;
  StartRoutine(FadeMyHome(std::move(onFaded)));
}

engine::Routine MenuController::FadeMyHome(engine::Action onFaded) {
  EventNotifier::Notify(Event::UI_OnSelectCommCommandButton, _childIndex);
  for (const auto& window : _windowController)
    AnimationUtil::ChangeFadeAnim(window->GetNode(), FadeAnimStates::FadeOut);
  FadeOthers(false);
  if (IsFadedIn(_rewardObj)) AnimationUtil::ChangeFadeAnim(_rewardObj, FadeAnimStates::FadeOut);

  // `_parentParent` stands for the whole panel here; the other groups are not waited for.
  co_await WaitWhileFadedIn(_parentParent);
  onFaded ? onFaded() : PostCommand();
}

// The table follows the order of `Window`. With `_parentIndex` 2 and `_childIndex` 1,
// `UI_OnOutShopCommandWindow` goes out carrying 1, the value of `ClothesShop`.
void MenuController::PostCommand() const {
  constexpr Event kCommands[kWindowCount] = {Event::UI_OnOutCommCommandWindow, Event::UI_OnOutGoOutCommandWindow,
                                             Event::UI_OnOutShopCommandWindow, Event::UI_OnOutHoseSetCommandWindow,
                                             Event::UI_OnOutPetSetCommandWindow};
  EventNotifier::Notify(kCommands[_parentIndex], _childIndex);
}

void MenuController::StartTutorial() {
  _tutorial = true;
  EventNotifier::AddListener(Event::Tutorial_FirstTouch, Bind(&MenuController::OnTutorialStep));
}

// Only records the step; `Update` acts on it in a later pass and puts -1 back.
void MenuController::OnTutorialStep(int step) {
  _tutorialStep = step;
  if (step == kLastTutorialStep) EventNotifier::RemoveListener(Event::Tutorial_FirstTouch, this);
}

// Plays the player's part in the tutorial. The first pending step opens the current window, the
// next one selects its entry. A step that arrives in another state stays pending until the menu is
// in `Parent` or `Window`.
void MenuController::Update() {
  if (!_tutorial || _tutorialStep < 0) return;
  if (_menuState == MenuState::Parent) {
    _tutorialStep = -1;
    _menuState = MenuState::Window;
    HighlightTopButton(_parentIndex);
    OpenWindow(/*resetChildIndex=*/true);
  } else if (_menuState == MenuState::Window) {
    _tutorialStep = -1;
    // Called directly because `OnDecideButton` refuses input during the tutorial.
    SelectCommandButton();
  }
}

void MenuController::OnCallButton() {
  if (!Accepts(MenuState::Parent)) return;
  EventNotifier::Notify(Event::UI_OnPressedCallButton);
  StartRoutine(RestCallButtonRoutine());
}

engine::Routine MenuController::RestCallButtonRoutine() {
  constexpr float kRestSeconds = 5;
  _actionButton->SetInteractable(false);
  co_await engine::Seconds(kRestSeconds);
  _actionButton->SetInteractable(true);
}

void MenuController::OnAchievementButton() {
  if (!Accepts(MenuState::Parent)) return;
  Audio::PlaySE(Audio::SystemSE().decide);
  // The event is posted from the callback, so its listeners hear it after the panel has faded, and
  // no window command is sent.
  Leave([] { EventNotifier::Notify(Event::UI_OnPressedSaveButton); });
}

void MenuController::OnARButton() {
  if (!Accepts(MenuState::Parent)) return;
  Audio::PlaySE(Audio::SystemSE().decide);
  // Returns before the permission dialog and the fade, so the menu stays in `Parent` and usable.
  if (OnARUnavailable) return OnARUnavailable();

  const engine::Action openScene = Bind([this] {
    AndroidBackKey::Remove(ExitApplication);
    SceneManagement::LoadARSceneScene();
    AnalyticsUtility::EventScreenVisitArPet();
  });
  // `Leave` is called from the dialog's callback, not here; until then the menu keeps its state.
  // The scene is loaded only once the fade is over.
  PermissionUtility::Instance().PermissionDialog(PermissionType::Camera, "Permission_Camera_AR",
                                                 "Permission_Camera_AR_Setting",
                                                 Bind([this, openScene] { Leave(openScene); }));
}

void MenuController::SwitchActiveAchievementNotifierIcon(bool active) {
  _achievementButton->GetNode().Search("Notice")->SetActive(active);
}

}  // namespace game
