/*
 * Makes the pet perform the trick that a voice command was matched to. `kTricks` gives each action
 * its stance and animation call; OnUpdateActionAnimal waits for an action from the bus, brings the
 * pet into the stance, plays the trick, and then starts a follow-up routine or turns the pet to
 * the viewer. The follow-up runs beside the main routine, and StopAddition ends it when the next
 * command comes. `_targetAction` links the bus to the routine, and `_currentStance` is where the
 * next change of stance starts from.
 */
#include "game/care/voice/move/voice_recognition_animal.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/pet/animation/animal_animation_common.h"

namespace game {

using engine::Routine;
using Pose = VoiceRecognitionAnimal::PoseStance;

namespace {

// What goes on after the trick has reported: Loop lets the animation run for `kLoopSeconds` and
// then returns to the stance's pose, while BodyWiggle has no end of its own and runs until it is
// stopped.
enum class Extra { None, Loop, BodyWiggle };

struct Trick {
  EActions action;
  Pose pose;
  // Starts the animation and returns the report that OnCallAction awaits. It is a plain function
  // pointer, so the table's lambdas cannot capture anything.
  Report (*play)(AnimalAnimationCommon& animation, AnimalAnimationCommon::Notify finish);
  Extra extra = Extra::None;
};

using A = AnimalAnimationCommon;
using N = AnimalAnimationCommon::Notify;

// clang-format off
constexpr std::array kTricks{
  Trick{EActions::Stand_Idle, Pose::Stand, [](A& a, N f) { return a.OnIdle(f); }},
  Trick{EActions::Stand_Shake, Pose::Stand, [](A& a, N f) { return a.OnShake(f); }},
  Trick{EActions::Stand_Shout, Pose::Stand, [](A& a, N f) { return a.OnShout(false, 0, f); }},
  Trick{EActions::Stand_SmellGround, Pose::Stand, [](A& a, N f) { return a.OnSmell(f); }, Extra::Loop},
  Trick{EActions::Stand_Sneeze, Pose::Stand, [](A& a, N f) { return a.OnSneeze(f); }},
  Trick{EActions::Stand_SpinLeft, Pose::Stand, [](A& a, N f) { return a.OnSpin(true, f); }, Extra::Loop},
  Trick{EActions::Stand_SpinRight, Pose::Stand, [](A& a, N f) { return a.OnSpin(false, f); }, Extra::Loop},
  Trick{EActions::Stand_Stamping, Pose::Stand, [](A& a, N f) { return a.OnStamp(f); }, Extra::Loop},
  Trick{EActions::Stand_Stretch, Pose::Stand, [](A& a, N f) { return a.OnStretch(f); }},
  Trick{EActions::Stand_TiltHead, Pose::Stand, [](A& a, N f) { return a.OnTiltHead(f); }},
  Trick{EActions::Sit_Idle, Pose::Sit, [](A& a, N f) { return a.OnSit(f); }},
  Trick{EActions::Sit_Beg, Pose::Sit, [](A& a, N f) { return a.OnSitBeg(f); }, Extra::Loop},
  Trick{EActions::Sit_Paw, Pose::Sit, [](A& a, N f) { return a.OnPaw(f); }, Extra::Loop},
  Trick{EActions::Sit_PawOther, Pose::Sit, [](A& a, N f) { return a.OnPawOther(f); }, Extra::Loop},
  Trick{EActions::Sit_LickBody, Pose::Sit, [](A& a, N f) { return a.OnLickbody(f); }, Extra::Loop},
  Trick{EActions::Sit_LickHand, Pose::Sit, [](A& a, N f) { return a.OnLickHand(f); }, Extra::Loop},
  Trick{EActions::Sit_Scratch, Pose::Sit, [](A& a, N f) { return a.OnScratch(f); }},
  Trick{EActions::Sit_Shout, Pose::Sit, [](A& a, N f) { return a.OnShout(false, 0, f); }},
  Trick{EActions::Sit_Yawn, Pose::Sit, [](A& a, N f) { return a.OnYawn(f); }},
  Trick{EActions::SitSide_Idle, Pose::Sitside, [](A& a, N f) { return a.OnSitSide(f); }},
  Trick{EActions::SitSide_Grooming, Pose::Sitside, [](A& a, N f) { return a.OnGrooming(f); }},
  Trick{EActions::SitSide_Scratch, Pose::Sitside, [](A& a, N f) { return a.OnScratch(f); }},
  Trick{EActions::Lie_Idle, Pose::Down, [](A& a, N f) { return a.OnLie(0, f); }},
  Trick{EActions::Lie_FacedUp, Pose::Facedup, [](A& a, N f) { return a.OnFacedup(f); }},
  Trick{EActions::Lie_FacedUpStretch, Pose::Facedup, [](A& a, N f) { return a.OnFacedup(f); }, Extra::BodyWiggle},
  Trick{EActions::Lie_LickBody, Pose::Down, [](A& a, N f) { return a.OnLickbody(f); }, Extra::Loop},
  Trick{EActions::Lie_LickHand, Pose::Down, [](A& a, N f) { return a.OnLickHand(f); }, Extra::Loop},
  Trick{EActions::DownC, Pose::DownC, [](A& a, N f) { return a.OnLie(2, f); }},
  Trick{EActions::DownC_Shout, Pose::DownC, [](A& a, N f) { return a.OnShout(false, 0, f); }},
  Trick{EActions::Sleep_Side, Pose::Sleep, [](A& a, N f) { return a.OnSleep(f); }},
  Trick{EActions::Sleep_FacedUp, Pose::Facedup, [](A& a, N f) { return a.OnFacedup(f); }},
  Trick{EActions::Stand_Touch, Pose::Stand, [](A& a, N f) { return a.OnTouch(f); }},
  // The bark of the jaw alone reports at once, so the trick ends while the bark goes on.
  Trick{EActions::Stand_VoiceTilt, Pose::Stand, [](A& a, N f) { a.OnTiltHead(); return a.OnShout(true, 0, f); }},
  Trick{EActions::Stand_VoiceDown, Pose::Down, [](A& a, N f) { return a.OnShout(true, 0, f); }},
  Trick{EActions::Stand_Threat, Pose::Excite, [](A& a, N f) { return a.OnThreat(f); }, Extra::Loop},
};
// clang-format on

const Trick* FindTrick(EActions action) {
  const auto* found = std::ranges::find(kTricks, action, &Trick::action);
  // The pointer leads into the static table, so it stays valid across a routine's waits.
  return found == kTricks.end() ? nullptr : found;
}

constexpr float kLoopSeconds = 5;

}  // namespace

ENGINE_COMPONENT(VoiceRecognitionAnimal);

Pose VoiceRecognitionAnimal::PoseOf(EActions action) {
  const Trick* trick = FindTrick(action);
  // An action without a trick maps to standing, so the pet stands up for it and OnCallAction then
  // plays nothing.
  return trick ? trick->pose : Pose::Stand;
}

bool VoiceRecognitionAnimal::IsTrick(EActions action) { return FindTrick(action) != nullptr; }

void VoiceRecognitionAnimal::SetVoiceRecognitionAnimal() {
  // Keeps a repeated call from adding the listener a second time; OnStopAndLeave clears the flag,
  // so that a later call adds it again.
  if (!_isListening)
    EventNotifier::AddListener(Event::Voice_OnActionMatch, Bind(&VoiceRecognitionAnimal::OnNotifyMatch));
  _isListening = true;
  StartMoveRoutine(OnUpdateActionAnimal());
}

void VoiceRecognitionAnimal::OnDestroy() {
  EventNotifier::RemoveListener(Event::Voice_OnActionMatch, this);
  AnimalMoveCommon::OnDestroy();
}

void VoiceRecognitionAnimal::OnNotifyMatch(EActions action) {
  // The target stays set from the moment a command is taken until the main routine is back at its
  // wait, so a command that comes during a trick is dropped, not queued. During a follow-up the
  // routine already waits, so a command gets through.
  if (_targetAction == EActions::None) _targetAction = action;
}

// Stopping a loop here skips its OnLoopFinish and leaves `_isLoopingAction` true, which
// OnControlPoseStance then settles.
void VoiceRecognitionAnimal::StopAddition() {
  if (!_additionUpdate) return;
  _additionUpdate.Stop();
  _additionUpdate = {};
  // The callback is taken out before it runs, so it runs once for each wiggle that set it.
  if (_additionFinish) std::exchange(_additionFinish, {})();
}

Routine VoiceRecognitionAnimal::OnUpdateActionAnimal() {
  for (;;) {
    _targetAction = EActions::None;
    co_await engine::Until([this] { return _targetAction != EActions::None; });
    // Clears the old follow-up before the trick, so that the test of `_additionUpdate` below sees
    // only what this trick's OnCallAction stored.
    StopAddition();
    const EActions action = _targetAction;
    co_await OnControlPoseStance(action);
    co_await OnCallAction(action);
    if (_additionUpdate) {
      // Started but not awaited, so the main routine returns to its wait and the next command can
      // cut the follow-up short. OnLoopAction turns the pet to the viewer itself when its time is
      // up.
      StartRoutine(_additionUpdate);
    } else {
      co_await FaceViewer();
    }
  }
}

Routine VoiceRecognitionAnimal::FaceViewer() {
  constexpr float kFacingDegrees = 15;
  // Only a standing pet is turned; in another stance this returns at once.
  if (!_viewer || _currentStance != Pose::Stand) co_return;
  co_await OnTurnTarget(_viewer->Position(), kFacingDegrees);
}

// Plays the base pose of a stance and waits for its report. `_currentStance` is left alone, so the
// caller has to set it.
Routine VoiceRecognitionAnimal::PlayPose(Pose stance) {
  if (!_animalAnimation) co_return;
  AnimalAnimationCommon& animation = *_animalAnimation;
  switch (stance) {
    case Pose::Stand:
      co_await animation.OnIdle();
      break;
    case Pose::Excite:
      co_await animation.OnIdleExcite();
      break;
    case Pose::Sit:
      co_await animation.OnSit();
      break;
    case Pose::Sitside:
      co_await animation.OnSitSide();
      break;
    case Pose::Down:
      co_await animation.OnLie(0);
      break;
    case Pose::DownC:
      co_await animation.OnLie(2);
      break;
    case Pose::Sleep:
      co_await animation.OnSleep();
      break;
    case Pose::Facedup:
      co_await animation.OnFacedup();
      break;
  }
}

Routine VoiceRecognitionAnimal::OnControlPoseStance(EActions action) {
  const Pose next = PoseOf(action);
  // Still true only when the loop was stopped before it could finish by itself, so its animation
  // is ended here before the stance changes.
  if (_isLoopingAction) co_await OnLoopFinish();
  co_await FaceViewer();  // A trick is shown to the one who asked for it.
  const auto isAside = [](Pose pose) { return pose == Pose::Excite || pose == Pose::Sitside; };
  // Excite and Sitside are entered and left by way of the standing pose: Sit to Excite plays Stand
  // and then Excite, while Sit to Down goes straight there.
  if (_currentStance != next && (isAside(_currentStance) || isAside(next))) {
    _currentStance = next;
    co_await PlayPose(Pose::Stand);  // Through standing.
  }
  _currentStance = next;
  // Played even when the stance stays the same, so that each trick starts from its base pose.
  co_await PlayPose(next);
}

Routine VoiceRecognitionAnimal::OnCallAction(EActions action) {
  const Trick* trick = FindTrick(action);
  // A value without a trick starts nothing, and the move takes the next command.
  if (!trick || !_animalAnimation) co_return;
  co_await trick->play(*_animalAnimation, {});
  // The follow-up is stored only after the trick has reported; OnUpdateActionAnimal hands it to
  // StartRoutine.
  if (trick->extra == Extra::Loop) _additionUpdate = OnLoopAction(kLoopSeconds);
  if (trick->extra == Extra::BodyWiggle) _additionUpdate = OnSleepBodyAction();
}

// Does not play the trick again: it lets the running animation go on while the time counts down by
// frame, about 50 frames for 5 seconds at 0.1 each.
Routine VoiceRecognitionAnimal::OnLoopAction(float time) {
  _isLoopingAction = true;
  while (time > 0) {
    co_await engine::NextFrame();
    time -= engine::Time::Delta();
  }
  co_await OnLoopFinish();
  co_await FaceViewer();
}

Routine VoiceRecognitionAnimal::OnLoopFinish() {
  co_await PlayPose(_currentStance);
  // Cleared only after the pose has reported, so a stop in the middle of it leaves the flag set
  // and the next command finishes the loop.
  _isLoopingAction = false;
}

Routine VoiceRecognitionAnimal::OnSleepBodyAction() {
  constexpr float kSlowest = 1.5f;
  constexpr float kFastest = 2;
  constexpr float kTurn = 0.9f;
  if (!_myAnimator) co_return;
  // Starts from the animator's present values, so that the body does not jump.
  engine::Vec2 value{_myAnimator->GetFloat("TouchBodyLR"), _myAnimator->GetFloat("TouchBodyFB")};
  const auto drawSpeed = [] {
    const float speed = engine::Random::Range(kSlowest, kFastest);
    return engine::Random::Range(-1.0f, 1.0f) < 0 ? -speed : speed;
  };
  engine::Vec2 speed{drawSpeed(), drawSpeed()};
  // Set before the endless loop, which never reaches code after it; StopAddition runs this to
  // bring the body back to the middle.
  _additionFinish = Bind([this] {
    if (!_myAnimator) return;
    _myAnimator->SetFloat("TouchBodyLR", 0);
    _myAnimator->SetFloat("TouchBodyFB", 0);
  });
  for (;;) {
    for (int axis = 0; axis < 2; ++axis) {
      value[axis] += speed[axis] * engine::Time::Delta();
      // Beyond 0.9 either way the axis turns back with a newly drawn speed: from 0.8 at speed 1.5,
      // a frame of 0.1 seconds gives 0.95, and the next speed lies between -2 and -1.5. The bound
      // of 1 matters after a long frame. While the value is still beyond 0.9, each frame draws
      // again, but always inwards.
      if (value[axis] < -kTurn) {
        value[axis] = std::max(value[axis], -1.0f);
        speed[axis] = engine::Random::Range(kSlowest, kFastest);
      } else if (value[axis] > kTurn) {
        value[axis] = std::min(value[axis], 1.0f);
        speed[axis] = -engine::Random::Range(kSlowest, kFastest);
      }
    }
    if (_myAnimator) {
      _myAnimator->SetFloat("TouchBodyLR", value.x);
      _myAnimator->SetFloat("TouchBodyFB", value.y);
    }
    co_await engine::NextFrame();
  }
}

Routine VoiceRecognitionAnimal::OnStopAndLeave() {
  // Comes before the idle pose, so that a wiggle no longer writes its values while the pet returns
  // to standing.
  StopAddition();
  if (_animalAnimation) co_await _animalAnimation->OnIdle();
  EventNotifier::RemoveListener(Event::Voice_OnActionMatch, this);
  _isListening = false;
  // Called last, when the pet has gone idle and no longer listens for commands.
  if (_leaveNotify) _leaveNotify();
}

}  // namespace game
