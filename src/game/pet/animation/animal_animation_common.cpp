/*
 * Turns named requests into animator triggers and steers neck, jaw, feelings and legs beside them.
 * Request builds a Reach routine, Launch wraps it in Reporting and keeps it in _pending, and
 * OnEnable resumes what is kept there. The newest request owns the shared _reservedTrigger, which
 * is how an older one learns that it has been replaced. Start reads the animator's values into the
 * controls, and Update then eases and writes them back each frame.
 */
#include "game/pet/animation/animal_animation_common.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/routine_slot.h"

namespace game {
namespace {

constexpr const char* kLeanRight = "TouchBodyLR";
constexpr const char* kLeanDown = "TouchBodyUD";
constexpr const char* kLeanForward = "TouchBodyFB";

template <class Names>
bool IsInAny(const engine::Animator& animator, const Names& states, int layer = 0) {
  return std::ranges::any_of(states, [&](std::string_view state) { return animator.IsInState(state, layer); });
}

}  // namespace

using engine::NextFrame;
using engine::Routine;
using engine::Vec3;

void AnimalAnimationCommon::OnCreate() { _myAnimator = GetNode().Get<engine::Animator>(); }

void AnimalAnimationCommon::OnEnable() {
  // Runs over a copy, because a request launched meanwhile erases from and appends to _pending.
  for (const Routine& routine : std::vector(_pending)) ResumeRoutine(*this, routine);
}

void AnimalAnimationCommon::Start() {
  if (!_myAnimator) return;
  // Easing then begins from what the animator already holds, where the controls' own zeros would
  // make the pose jump.
  _neck.ReadFrom(*_myAnimator);
  _jaw.ReadFrom(*_myAnimator);
  _feeling.ReadFrom(*_myAnimator);
  _legs.ReadFrom(*_myAnimator);
}

void AnimalAnimationCommon::Update() {
  if (!_myAnimator) return;
  const float seconds = engine::Time::Delta();
  ApplyPlaySpeed();
  _neck.Step(*_myAnimator, NeckStepSetting, seconds);
  _jaw.Step(*_myAnimator, seconds);
  _feeling.Step(*_myAnimator, FeelingStepSetting, seconds);
  _legs.Step(*_myAnimator, LegupStepSetting, seconds);
}

void AnimalAnimationCommon::ResetControl() {
  _neck.Reset();
  _jaw.Reset();
  _feeling.Reset();
  _legs.Reset();
}

Vec3 AnimalAnimationCommon::BodyLean() const {
  if (!_myAnimator) return {};
  return {_myAnimator->GetFloat(kLeanRight), _myAnimator->GetFloat(kLeanDown), _myAnimator->GetFloat(kLeanForward)};
}

void AnimalAnimationCommon::LeanBody(Vec3 lean) {
  SetParameter(kLeanRight, lean.x);
  SetParameter(kLeanForward, lean.z);
  SetParameter(kLeanDown, lean.y);
}

engine::Vec2 AnimalAnimationCommon::GetNeckParameter(Vec3 point) {
  constexpr float kSideDegrees = 65;
  constexpr float kUpDegrees = 50;
  constexpr float kDownDegrees = 15;
  constexpr float kPitchOffsetDegrees = 5;

  // Searched for again only while null. Without both spine nodes the direction below stays in
  // world axes.
  if (!_headTransform) _headTransform = GetNode().Search("Head");
  if (!_spine3Transform) _spine3Transform = GetNode().Search("Spine3");
  if (!_spine4Transform) _spine4Transform = GetNode().Search("Spine4");
  const engine::Node& head = _headTransform ? *_headTransform : GetNode();

  Vec3 direction = engine::Normalized(point - head.Position());
  if (_spine3Transform && _spine4Transform) {
    const Vec3 spine = engine::Normalized(_spine4Transform->Position() - _spine3Transform->Position());
    direction = glm::inverse(engine::LookRotation(spine)) * direction;
  }
  const Vec3 angles = engine::EulerAngles(engine::LookRotation(direction));
  const float yaw = engine::DeltaAngle(0, angles.y);
  const float pitch = engine::DeltaAngle(0, angles.x) + kPitchOffsetDegrees;
  // Up and down have different ranges, so the divisor follows the sign of the pitch. With the
  // offset of 5, an x angle of -30 gives -25 / 50 = -0.5, and one of 10 gives 15 / 15 = 1.
  const engine::Vec2 neck =
      glm::clamp(engine::Vec2(yaw / kSideDegrees, pitch / (pitch < 0 ? kUpDegrees : kDownDegrees)), -1.0f, 1.0f);

  const engine::Quat headOnBody = glm::inverse(GetNode().Rotation()) * head.Rotation();
  // Both axes must have flipped, as when the head is rolled over. One merely pitched past the
  // vertical keeps its x axis, and its values are not negated.
  const bool isUpsideDown = (headOnBody * Vec3(0, 1, 0)).y < 0 && (headOnBody * Vec3(-1, 0, 0)).x > 0;
  return isUpsideDown ? -neck : neck;
}

bool AnimalAnimationCommon::IsNeckMove() const {
  return _myAnimator && _myAnimator->GetLayerWeight(_myAnimator->GetLayerIndex(NeckControl::kLayer)) > 0;
}

bool AnimalAnimationCommon::IsJawMove() const {
  return _myAnimator && _myAnimator->GetFloat(JawControl::kParameter) > 0;
}

void AnimalAnimationCommon::RegisterAnimationSpeed(std::string_view state, float speed) {
  const auto entry = std::ranges::find(_animationPlaySpeed, state, &StateSpeed::state);
  if (entry != _animationPlaySpeed.end()) {
    entry->speed = speed;
  } else {
    _animationPlaySpeed.push_back({std::string(state), speed});
  }
}

void AnimalAnimationCommon::UnregisterAnimationSpeed(std::string_view state) {
  const auto entry = std::ranges::find(_animationPlaySpeed, state, &StateSpeed::state);
  // Only marked here: ApplyPlaySpeed erases the entry once its state is current or next.
  // Registering the state before then revives it.
  if (entry != _animationPlaySpeed.end()) entry->speed = 0;
}

void AnimalAnimationCommon::ApplyPlaySpeed() {
  const engine::AnimatorStateInfo current = _myAnimator->GetCurrentStateInfo();
  const engine::AnimatorStateInfo next = _myAnimator->GetNextStateInfo();
  float speed = 1;
  auto unregistered = _animationPlaySpeed.end();
  // The state being entered wins over the one being left. With the current state at 2 and the next
  // at 0.5, the result is 0.5 in either order of registration, since the next state overwrites the
  // speed and ends the loop.
  for (auto entry = _animationPlaySpeed.begin(); entry != _animationPlaySpeed.end(); ++entry) {
    const bool isNext = next.IsName(entry->state);
    if (!isNext && !current.IsName(entry->state)) continue;
    if (entry->speed > 0) {
      speed = entry->speed;
    } else {
      unregistered = entry;
    }
    if (isNext) break;
  }
  if (unregistered != _animationPlaySpeed.end()) _animationPlaySpeed.erase(unregistered);
  _myAnimator->SetSpeed(speed);
}

Report AnimalAnimationCommon::WaitAway(std::string state, Notify finish) {
  return WaitAway(std::vector{std::move(state)}, std::move(finish));
}

Report AnimalAnimationCommon::WaitAway(std::vector<std::string> states, Notify finish) {
  return Launch(WhileIn(std::move(states)), std::move(finish));
}

Report AnimalAnimationCommon::WaitIdle(Notify finish) { return Launch(UntilIdle(), std::move(finish)); }

Report AnimalAnimationCommon::Request(std::string_view trigger, Notify finish, Notify away) {
  return Request(FindPetAction(trigger), std::move(finish), std::move(away));
}

Report AnimalAnimationCommon::Request(const PetAction& action, Notify finish, Notify away) {
  if (away) {
    // The caller's finish runs before the wait for away begins. That wait watches the first state
    // alone, so an action used with away needs at least one state.
    finish = Bind([this, finish, away, state = action.states.front()] {
      finish();
      WaitAway(std::string(state), away);
    });
  }
  return Launch(Reach(action), std::move(finish));
}

Report AnimalAnimationCommon::Launch(Routine work, Notify finish) {
  const Report report;
  const Routine routine = Reporting(std::move(work), std::move(finish), report);
  std::erase_if(_pending, std::mem_fn(&Routine::IsDone));
  _pending.push_back(routine);
  StartRoutine(routine);
  return report;
}

Routine AnimalAnimationCommon::Reporting(Routine work, Notify finish, Report report) {
  co_await work;
  report.Send();
  finish();
}

// The action is held by reference across frames, and _reservedTrigger is only a view, so the
// action and its trigger text must outlive the routine. Without an animator the request reports at
// once.
Routine AnimalAnimationCommon::Reach(const PetAction& action) {
  engine::LogInfo("{0} AnimationTrigger : {1}", GetNode().Name(), action.trigger);
  _reservedTrigger = action.trigger;
  const int layer = _myAnimator ? _myAnimator->GetLayerIndex(action.layer) : 0;
  // From another posture, a gesture comes to its own posture before it has played, and is let past once. Only once,
  // since a pet that is told to walk meanwhile would never play it.
  bool isStillToPlay = !action.plays.empty();
  while (_myAnimator) {
    // A posture change on the way may consume the trigger, so it is set anew after each.
    _myAnimator->SetTrigger(action.trigger);
    // Asked for late in a frame, a gesture that ends where it begins would look finished before it had begun.
    const auto clock = [&] { return _myAnimator->GetCurrentStateInfo(layer).stepTo; };
    // The captured stepTo dates from the setting of the trigger; while it is unchanged, the
    // animator has not stepped. A disabled animator is exempt, or this wait would last until it is
    // enabled.
    const auto isUnseen = [&, asked = clock()] { return _myAnimator->IsEnabled() && clock() == asked; };
    do {
      co_await NextFrame();
    } while (_myAnimator && (isUnseen() || _myAnimator->IsInTransition(layer)));
    if (!_myAnimator) break;

    if (IsInAny(*_myAnimator, action.plays, layer)) isStillToPlay = false;
    // A gesture that has not been seen in plays is turned back the first time it settles in
    // states: the exchange clears the flag, the trigger is set again, and the second time ends the
    // wait. The exchange runs only in one of states, so other postures do not use up that pass.
    const bool isDone = IsInAny(*_myAnimator, action.states, layer) && !std::exchange(isStillToPlay, false);
    if (isDone || _reservedTrigger != action.trigger) {
      // A trigger left set could still fire after the request is over.
      _myAnimator->ResetTrigger(action.trigger);
      break;
    }
  }
  // A newer request may have put its own trigger here by now, and that must stay.
  if (_reservedTrigger == action.trigger) _reservedTrigger = {};
}

// Any transition on the base layer counts as not yet away. If none of the states is playing, it
// ends without waiting a frame.
Routine AnimalAnimationCommon::WhileIn(std::vector<std::string> states) {
  while (_myAnimator && (_myAnimator->IsInTransition() || IsInAny(*_myAnimator, states))) co_await NextFrame();
}

// Idle counts only once the transition into it has ended.
Routine AnimalAnimationCommon::UntilIdle() {
  while (_myAnimator && (_myAnimator->IsInTransition() || !_myAnimator->IsInState("Idle"))) co_await NextFrame();
}

void AnimalAnimationCommon::SetParameter(std::string_view name, float value) {
  if (_myAnimator) _myAnimator->SetFloat(name, value);
}

}  // namespace game
