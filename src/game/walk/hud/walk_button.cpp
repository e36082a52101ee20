/*
 * Turns presses, drags and keys into fields of the controller's command, and shows the state of
 * the walk on the buttons. Initialize wires the handlers through SetupWalkButton before it fades
 * the panel in; from then on the handlers and the per-frame key check write to the same command.
 * Rest, action, quit and the two dash flags are only raised here, never lowered, while steering is
 * both set and cleared. The scrollbar follows what the controller reports through DisplayConduct,
 * not the drag itself.
 */
#include "game/walk/hud/walk_button.h"

#include <utility>

#include "engine/platform/input.h"
#include "engine/scene/node.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/text/text_data.h"
#include "game/walk/steering/walkway_animal_controller.h"

namespace game {

using engine::Input;
using engine::Key;

ENGINE_COMPONENT(WalkScreenButton);
ENGINE_COMPONENT(WalkButton);

namespace {

/// The strip spans 2 units, so a drag over a fifth of it steers fully.
constexpr float kConductPerUnit = 2.5f;

}  // namespace

void WalkScreenButton::OnPointerClick(const engine::PointerEvent& event) { onClick.Emit(event.position); }

// Required fields are dereferenced below without a test; the optional ones are tested before use,
// except where MyAnimator is handed to AnimationUtil as it is.
void WalkButton::Declare(engine::Fields& fields) {
  fields("MyAnimator", MyAnimator);
  fields("_paramText", _paramText);
  fields.Required("restButton", restButton);
  fields.Required("actionButton", actionButton);
  fields.Required("_controlGroup", _controlGroup);
  fields.Required("dashButton", dashButton);
  fields("dashAmount", dashAmount);
  fields.Required("leadSwipeInput", leadSwipeInput);
  fields("leadScrollbar", leadScrollbar);
  fields("_screenButtons", _screenButtons);
  fields.Required("backButton", backButton);
  fields("_leadGuide", _leadGuide);
  fields("_inputComponent", _inputComponent);
  fields("_inputCameraGroup", _inputCameraGroup);
  fields("_inputCameraLeft", _inputCameraLeft);
  fields("_inputCameraRight", _inputCameraRight);
}

engine::Result<> WalkButton::Validate() const {
  if (MyAnimator && dashButton->GetNode().IsWithin(MyAnimator->GetNode())) {
    return engine::Error{"dashButton: the dash button must not fade with MyAnimator, which the whim's message closes"};
  }
  if (restButton->GetNode().IsWithin(_controlGroup->GetNode())) {
    return engine::Error{"restButton: the rest button must not fade with _controlGroup, which a rest hides"};
  }
  return {};
}

void WalkButton::Start() {
  AnimationUtil::ChangeFadeAnim(MyAnimator, FadeAnimStates::Init);
  for (size_t i = 0; i < _paramText.size() && i < PARAM_TEXT_ID_LIST.size(); ++i) {
    if (_paramText[i]) _paramText[i]->SetText(TextData::GetText(PARAM_TEXT_ID_LIST[i]));
  }
}

void WalkButton::Open() { AnimationUtil::ChangeFadeAnim(MyAnimator, FadeAnimStates::FadeIn); }

void WalkButton::Close() { AnimationUtil::ChangeFadeAnim(MyAnimator, FadeAnimStates::FadeOut); }

void WalkButton::SetButtonState(bool rest, bool /*dash*/) {
  AnimationUtil::ChangeButtonAnim(restButton->GetNode(), rest ? ButtonAnimStates::Normal : ButtonAnimStates::Disabled);
}

void WalkButton::PressedRestButton() {
  AnimationUtil::ChangeButtonAnim(restButton->GetNode(), ButtonAnimStates::Pressed);
}

void WalkButton::Initialize(engine::Ref<WalkwayAnimalController> controller) {
  SetupWalkButton(controller);
  Open();
  SetupHideControlGroup(false);
  // Set directly, since SayRestWaits returns early when the reason is unchanged and would then not
  // write the guide text.
  _restWaits = RestWait::None;
  if (_leadGuide) _leadGuide->SetText(TextData::GetText("WalkwayGuide"));
}

void WalkButton::SayRestWaits(RestWait why) {
  // The new reason is stored even without a guide, and the text is written only on a change, so
  // the same reason may be given again and again.
  if (why == std::exchange(_restWaits, why) || !_leadGuide) return;
  const char* advice = why == RestWait::Point  ? "Walk_RestAfterPoint"
                       : why == RestWait::Call ? "Walk_RestAfterCall"
                                               : "WalkwayGuide";
  _leadGuide->SetText(TextData::GetText(advice));
}

void WalkButton::SetupHideControlGroup(bool isHide) {
  AnimationUtil::ChangeFadeAnim(_controlGroup, isHide ? FadeAnimStates::FadeOut : FadeAnimStates::FadeIn);
  // This also blocks the space bar, since Update asks whether the button is interactable.
  dashButton->SetInteractable(!isHide);
}

void WalkButton::SetupWalkButton(engine::Ref<WalkwayAnimalController> controller) {
  _controller = controller;
  // Own listeners go first, so that a second setup does not make one press count twice; those of
  // other owners stay. The swipe callbacks below are assigned, and so replace the earlier ones.
  for (engine::Button* button : {restButton.Get(), actionButton.Get(), backButton.Get()})
    button->onClick.RemoveOwner(Life());
  dashButton->onTapDown.RemoveOwner(Life());
  dashButton->onTapUp.RemoveOwner(Life());
  restButton->onClick.Add(Bind([this] {
    if (_controller) _controller->Command().Rest = true;
  }));
  actionButton->onClick.Add(Bind([this] {
    if (!_controller) return;
    _controller->Command().Action = true;
    // Locked until the cool-down routine ends five seconds later, so one call cannot be followed
    // at once by another.
    actionButton->SetInteractable(false);
    StartRoutine(OnActionCoolDown());
  }));
  dashButton->onTapDown.Add(Bind([this] {
    if (_controller) _controller->Command().DashHold = true;
  }));
  dashButton->onTapUp.Add(Bind([this] {
    if (_controller) _controller->Command().DashReset = true;
  }));
  leadSwipeInput->OnTapDown = Bind([this](const engine::PointerEvent&) {
    if (_controller) _controller->Command().ConductHold = true;
  });
  leadSwipeInput->OnTapUp = Bind([this](const engine::PointerEvent&) {
    if (!_controller) return;
    _controller->Command().Conduct = 0;
    _controller->Command().ConductHold = false;
  });
  leadSwipeInput->OnSwipe = Bind([this](const engine::PointerEvent&) {
    if (!_controller) return;
    // Measured from where the drag began, not from the strip's middle: 0.4 units give 0.4 * 2.5 =
    // 1, and -0.2 give -0.5. No limit is applied here.
    _controller->Command().Conduct =
        (leadSwipeInput->CurrentPosition.x - leadSwipeInput->StartPosition.x) * kConductPerUnit;
  });
  if (controller) {
    controller->DisplayConduct.RemoveOwner(Life());
    controller->DisplayConduct.Add(Bind(&WalkButton::OnDisplayConduct));
  }
  backButton->onClick.Add(Bind([this] {
    if (_controller) _controller->Command().Quit = true;
  }));
  // Unlike RemoveOwner above, this drops the listeners whoever added them.
  for (const auto& button : _screenButtons) {
    if (button) button->RemoveAllListeners();
  }
}

engine::Routine WalkButton::OnActionCoolDown() {
  constexpr float kCoolDown = 5;
  co_await engine::Seconds(kCoolDown);
  actionButton->SetInteractable(true);
}

void WalkButton::OnDisplayConduct(float value) {
  // Maps -1..1 to 0..1: -1 gives 0, 0 gives 0.5 and 1 gives 1.
  if (leadScrollbar) leadScrollbar->SetValue((value + 1) * 0.5f);
}

void WalkButton::ShowStamina(float stamina) {
  if (dashAmount) dashAmount->fillAmount = std::clamp(stamina, 0.0f, 1.0f);
}

engine::Ref<SwipeInput> WalkButton::CameraSwipeInput() const {
  return _inputComponent ? _inputComponent->Get<SwipeInput>() : nullptr;
}

engine::Ref<PinchInOut> WalkButton::CameraPinchInput() const {
  return _inputComponent ? _inputComponent->Get<PinchInOut>() : nullptr;
}

void WalkButton::ShowCameraTurnButtons(bool show) {
  if (_inputCameraGroup) {
    AnimationUtil::ChangeFadeAnim(_inputCameraGroup, show ? FadeAnimStates::FadeIn : FadeAnimStates::FadeOut);
  }
}

float WalkButton::CameraTurnInput() const {
  const auto held = [](const engine::Ref<LongTapButton>& button) { return button && button->IsPress() ? 1.0f : 0.0f; };
  // Both held give 1 - 1 = 0, and an absent button counts as not held.
  return held(_inputCameraRight) - held(_inputCameraLeft);
}

// The keys stand in for the second finger of a phone: the arrows steer as the strip does, fully, while held, and the
// space bar holds the dash button.
void WalkButton::Update() {
  if (!_controller) return;
  WalkControllerCommand& command = _controller->Command();
  const bool left = Input::KeyHeld(Key::Left);
  const bool right = Input::KeyHeld(Key::Right);
  // Both arrows together count as none. _keySteering remembers that the keys steered, so that
  // their release clears the command once; clearing it on every idle frame would wipe out a drag
  // on the strip.
  if (left != right) {
    command.ConductHold = true;
    command.Conduct = right ? 1.0f : -1.0f;
    _keySteering = true;
  } else if (std::exchange(_keySteering, false)) {
    command.Conduct = 0;
    command.ConductHold = false;
  }
  const bool dash = Input::KeyHeld(Key::Space) && dashButton->IsInteractable();
  if (dash) command.DashHold = true;
  // The exchange is skipped while the key is held, so _keyDash still needs the assignment below.
  // On the first frame without a dash the exchange yields true and the reset is raised once; on
  // the next it yields false. Hiding the controls while the key is held raises the reset in the
  // same way.
  if (!dash && std::exchange(_keyDash, dash)) command.DashReset = true;
  _keyDash = dash;
}

}  // namespace game
