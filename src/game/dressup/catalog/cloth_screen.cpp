/*
 * Steers the two windows of the browser and a preview through a small state machine. The handlers
 * for buttons check the state first, so a press that belongs to another step is dropped.
 * ChangeState is the one place that sets the state, and it takes or gives up the back key with it.
 * Open uses the windows at once, so CreateWindows must have run before; closing goes through
 * OnTabBackButton and the subclass's FinishMode.
 */
#include "game/dressup/catalog/cloth_screen.h"

#include "engine/core/log.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/windows/button_wiring.h"

namespace game {

void ClothScreen::Declare(engine::Fields& fields) {
  ClothBrowser::Declare(fields);
  fields("fadeAnim", _fadeAnim);
  fields.Required("buttonsParent", _buttonsParent);
  fields.Required("previewButtonGroup", _previewButtonGroup);
  fields.Required("previewBackButton", _previewBackButton);
  fields.Required("cameraInput", _cameraInput);
}

void ClothScreen::Open(std::string_view emptyTextId) {
  // These two join the declared groups, so that FinishModeRoutine fades them out with the rest.
  // Another call of Open would add them again.
  _fadeAnim.push_back(_buttonsParent);
  _fadeAnim.emplace_back(_tabWindow->GetNode());
  for (const auto& group : _fadeAnim) AnimationUtil::ChangeFadeAnim(*group, FadeAnimStates::FadeIn);
  AnimationUtil::ChangeFadeAnim(*_previewButtonGroup, FadeAnimStates::Init);
  AnimationUtil::ChangeButtonAnim(*_mainMenuButtons[_mainMenuIndex], ButtonAnimStates::Highlighted);

  // The listeners are set before the shelf is shown and the cursor placed, so that they are there
  // for the first landing.
  _tabWindow->OnChangedTargetId = Bind([this](int, int, bool) { OnChangedGroupId(); });
  _subWindow->OnChangedTargetId = Bind(&ClothScreen::OnChangedTargetIdBase);
  _tabWindow->SetEmptyText(TextData::GetText(emptyTextId));
  _tabWindow->ShowPreviewButton(false);
  _subWindow->ShowPreviewButton(true);
  ShowShelf();
  _tabWindow->ChangeCursorTargetIcon(0);

  WireButtons();
  ChangeState(State::Window);
}

void ClothScreen::WireButtons() {
  for (int part = 0; part < std::ssize(_mainMenuButtons); ++part) {
    ReplaceClick(_mainMenuButtons[part]->Get<engine::Button>(), Bind([this, part] { OnPartButton(part); }));
  }

  // Both windows share this wiring. Deciding and moving are guarded here by the window's own
  // state; the back handlers are passed on as they are, since they check the state themselves.
  const auto wire = [this](MenuWindowBase& window, State state, void (ClothScreen::*decide)(), engine::Action back) {
    const engine::Action onDecide = Bind([this, state, decide] {
      if (_state == state) (this->*decide)();
    });
    // State is captured by value because the parameters are gone when a press comes. The reference
    // is to the window component itself, so it holds as long as that window exists.
    const auto onMove = [this, state, &window](int index) {
      if (_state == state) window.ExecMove(index);
    };
    window.SetupIconButton(Bind(onMove), onDecide);
    window.SetupControlButton(onDecide, std::move(back));
  };
  wire(*_tabWindow, State::Window, &ClothScreen::tabDecideAction, Bind(&ClothScreen::OnTabBackButton));
  wire(*_subWindow, State::SubWindow, &ClothScreen::subDecideAction, Bind(&ClothScreen::OnSubBackButton));

  _subWindow->SetupPreviewButton(Bind(&ClothScreen::OnPreviewButton));
  ReplaceClick(_previewBackButton, Bind(&ClothScreen::OnPreviewBackButton));
}

void ClothScreen::ChangeState(State state) {
  _state = state;
  // A screen that released the key for a popup takes it again by changing to any state but Finish.
  state == State::Finish ? ReleaseBackKey() : AndroidBackKey::Add(Bind(&ClothScreen::OnBackKey));
}

void ClothScreen::ReleaseBackKey() { AndroidBackKey::Remove(Bind(&ClothScreen::OnBackKey)); }

void ClothScreen::OnBackKey() {
  if (_state == State::Window) return OnTabBackButton();
  if (_state == State::SubWindow) return OnSubBackButton();
  // All other states end up here, and the handler ignores any but Preview. So in Game the key does
  // nothing unless a subclass overrides this method.
  OnPreviewBackButton();
}

void ClothScreen::OnPartButton(int part) {
  if (_state != State::Window) return;
  if (part == _mainMenuIndex) return Audio::PlaySE(Audio::SystemSE().nonSelectable);
  // The old button must be reset before _mainMenuIndex is overwritten, as that index is the only
  // note of which one is lit.
  AnimationUtil::ChangeButtonAnim(*_mainMenuButtons[_mainMenuIndex], ButtonAnimStates::Normal);
  AnimationUtil::ChangeButtonAnim(*_mainMenuButtons[part], ButtonAnimStates::Highlighted);
  _mainMenuIndex = part;
  ShowShelf();
  OnShelfChanged();
  OnChangedParent(part);
  _tabWindow->ChangeCursorTargetIcon(0);
  Audio::PlaySE(Audio::SystemSE().select);
}

void ClothScreen::tabDecideAction() {
  // When the window refuses the decision, the state and the shelf buttons stay as they are.
  if (!_tabWindow->ExecDecide()) return;
  ChangeState(State::SubWindow);
  AnimationUtil::ChangeFadeAnim(*_buttonsParent, FadeAnimStates::FadeOut);
}

void ClothScreen::OnSubBackButton() {
  if (_state == State::SubWindow) ReturnToDesigns();
}

// The quiet way changes the layer directly instead of having the window cancel. Both ways then
// restore the state and the shelf buttons that tabDecideAction changed.
void ClothScreen::ReturnToDesigns(bool quietly) {
  if (quietly) {
    _layeredWindow->OnChangeLayer(static_cast<int>(Layer::SelectGroup));
  } else {
    _subWindow->ExecCancle();
  }
  _subWindow->PressBButton = false;
  ChangeState(State::Window);
  AnimationUtil::ChangeFadeAnim(*_buttonsParent, FadeAnimStates::FadeIn);
}

void ClothScreen::OnPreviewButton() {
  if (_state != State::SubWindow) return;
  // With no colours listed there is nothing to look at closer, so the screen stays in SubWindow
  // and only sounds the refusal.
  if (_subWindow->IconsCount() == 0) return Audio::PlaySE(Audio::SystemSE().nonSelectable);
  ChangeState(State::Preview);
  // The window is only faded, and the layer stays on the colours, so OnPreviewBackButton can bring
  // it back without listing again.
  _subWindow->FadeOutWindow();
  AnimationUtil::ChangeFadeAnim(*_previewButtonGroup, FadeAnimStates::FadeIn);
  Audio::PlaySE(Audio::SystemSE().next);
  MoveView(/*isPreview=*/true);
}

void ClothScreen::OnPreviewBackButton() {
  if (_state != State::Preview) return;
  ChangeState(State::SubWindow);
  AnimationUtil::ChangeFadeAnim(*_previewButtonGroup, FadeAnimStates::FadeOut);
  _subWindow->FadeInWindow();
  Audio::PlaySE(Audio::SystemSE().back);
  MoveView(/*isPreview=*/false);
}

void ClothScreen::OnTabBackButton() {
  if (_state != State::Window) return;
  // Set before FinishMode, so that a second press fails the check above and closing starts only
  // once.
  ChangeState(State::Finish);
  Audio::PlaySE(Audio::SystemSE().cancel);
  FinishMode();
}

// The event is taken by value, so it outlives the wait. Only the shelf buttons' animator is waited
// on; it stands for the other groups, which were told to fade in the same loop.
engine::Routine ClothScreen::FinishModeRoutine(Event closed) {
  for (const auto& group : _fadeAnim) AnimationUtil::ChangeFadeAnim(*group, FadeAnimStates::FadeOut);
  co_await WaitWhileFadedIn(_buttonsParent->Get<engine::Animator>());
  EventNotifier::Notify(closed);
  engine::LogInfo("ModeFinish");
}

}  // namespace game
