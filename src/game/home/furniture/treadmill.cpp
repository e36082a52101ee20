/*
 * Drives a treadmill and the pet on it. The pet's routine passes a pace to the machine, whose
 * rollers and sound then approach that target a little in every update. The pet circles to the
 * rear, jumps on, runs while held in place, brakes and jumps off. Three flags record how far it
 * has come, and the leaving routine undoes just those stages before it hands over to a new
 * approach.
 */
#include "game/home/furniture/treadmill.h"

#include "game/foundation/sound/audio.h"

namespace game {
namespace {

using engine::MoveTowards;
using engine::NextFrame;
using engine::Routine;
using engine::Time;
using engine::Vec3;

constexpr int kBelt = 0;
constexpr int kRearEnd = 1;

}  // namespace

ENGINE_COMPONENT(Interior_Treadmill);

// The machine.

void Interior_Treadmill::Declare(engine::Fields& fields) {
  Interior_Base::Declare(fields);
  fields("MaxSpeed", MaxSpeed);
  fields("PitchStep", PitchStep);
  fields("RollerStep", RollerStep);
  fields("PitchMin", PitchMin);
  fields("FadeType", FadeType);
}

// In volume mode the clip loops and starts silent at normal pitch. In pitch mode it has full
// volume at the lowest pitch and no loop, until FollowByPitch starts it. Without an audio source
// the rollers still turn.
void Interior_Treadmill::Start() {
  _rollerAnimator = GetNode().GetInChildren<engine::Animator>();
  _audioSource = GetNode().Get<engine::AudioSource>();
  if (!_audioSource) return;
  _audioSource->group = &Audio::Mixer().se;
  _audioSource->clip = Audio::GameSE().treadmill;
  _audioSource->volume = FadeType ? 0 : 1;
  _audioSource->pitch = FadeType ? 1 : PitchMin;
  _audioSource->loop = FadeType;
}

void Interior_Treadmill::Update() {
  if (_rollerAnimator) TurnRollers();
  if (_audioSource) FadeType ? FollowByVolume(*_audioSource) : FollowByPitch(*_audioSource);
}

void Interior_Treadmill::TurnRollers() {
  // With the default steps, a belt told to run at 1.5 takes 1.5 seconds to get there. A walk at
  // 0.78 settles at an animator speed of 0.52.
  _rollerSpeed = MoveTowards(_rollerSpeed, _targetSpeed, RollerStep * Time::Delta());
  _rollerAnimator->SetSpeed(engine::Clamp01(_rollerSpeed / MaxSpeed));
}

// The exact comparisons hold because MoveTowards lands on its goal. Play comes only from silence,
// so a belt that restarts halfway through a fade raises the volume without starting the clip
// again.
void Interior_Treadmill::FollowByVolume(engine::AudioSource& sound) const {
  const float goal = _targetSpeed == 0 ? 0 : 1;
  if (sound.volume == goal) return;
  if (sound.volume == 0) sound.Play();
  sound.volume = MoveTowards(sound.volume, goal, PitchStep * Time::Delta());
  if (sound.volume == 0) sound.Stop();
}

// The goal has PitchMin as its floor, so a resting belt already matches it and returns early. A
// run gives 1.5 / 1.5 = 1, reached from 0.5 in one second. isStarting must be read before the
// pitch moves, or the start would be missed.
void Interior_Treadmill::FollowByPitch(engine::AudioSource& sound) const {
  const float goal = std::clamp(_targetSpeed / MaxSpeed, PitchMin, 1.0f);
  if (sound.pitch == goal) return;
  const bool isStarting = sound.pitch <= PitchMin;
  sound.pitch = MoveTowards(sound.pitch, goal, PitchStep * Time::Delta());
  sound.loop = sound.pitch > PitchMin;  // Wound down, the clip runs out by itself.
  if (isStarting) sound.Play();
}

// The pet.

void AnimalTreadmill::OnLateUpdate() {
  if (_runKeep) GetNode().SetPosition(_keepPosition);
}

Routine AnimalTreadmill::OnApproachTreadmill() {
  const Vec3 centre = Interior().GetStepPosition(kBelt);
  co_await CircleTo(Interior().GetStepUpPosition(kBelt, GetFrontRangeScale()), centre, kTrotMps);
  // From here a leaving pet must first circle back to this point, or it would cut across the
  // treadmill.
  _inNear = true;
  const Vec3 takeOff = Interior().GetStepUpPosition(kRearEnd, GetFrontRangeScale());
  SetCompensationStopPosition(takeOff);
  co_await CircleTo(takeOff, centre, kBriskMps);
  co_await OnTurnTarget(centre, kClosely);

  // Set before the leap, so that a leave which begins during it still goes through StepOff.
  _isRun = true;
  co_await Leap(_animalAnimation->OnJumpUp());
  co_await OnMoveTarget(centre, kWalkMps);
  SetTargetDirectionDirect(0, 1);
  // Stored before OnKeepTreadmill turns the hold on, so the first late update has a valid place to
  // put the pet.
  _keepPosition = GetNode().Position();
  StartMoveRoutine(OnKeepTreadmill());
}

Routine AnimalTreadmill::OnKeepTreadmill() {
  constexpr float kRunPace = 1.5f;  // Metres a second, of the belt and of a pet of size 1.
  constexpr float kWalkPace = 0.78f;
  constexpr float kFastShare = 1.1f;
  constexpr float kSlowShare = 0.9f;
  constexpr Spread kAcceleration{0.7f, 1.3f};
  constexpr Spread kWaveSeconds{1, 2};
  constexpr float kSwayMetres = 0.15f;
  constexpr float kDriftPerFrame = 0.001f;

  _runKeep = true;
  // The belt gets the plain pace and the pet one scaled by its size: at size 0.5 a run means 1.5
  // for the belt and about 0.75 for the pet.
  const float pace = Toss(RunTypeFix, Running) ? kRunPace : kWalkPace;
  const float base = pace * Size();
  const Vec3 centre = engine::Flat(Interior().GetStepPosition(kBelt)) + engine::kUp * GetNode().Position().y;
  const Vec3 sway = Interior().GetNode().Forward() * kSwayMetres / GetFrontRangeScale();
  BeginStay();
  Interior().StartControl(pace);

  bool isSpeedingUp = true;
  bool hasCaughtUp = false;
  float acceleration = 1;
  float waveLeft = 0;
  Vec3 aim = centre;
  while (true) {
    const float goal = base * (isSpeedingUp ? kFastShare : kSlowShare);
    SetSpeedAtMps(MoveTowards(_targetMps, goal, acceleration * Time::Delta()));
    waveLeft -= Time::Delta();
    // A wave turns only when its time is over and its goal is reached. For a run at size 1 the
    // goals are 1.65 and 1.35.
    if (waveLeft <= 0 && (isSpeedingUp ? _targetMps >= goal : _targetMps <= goal)) {
      isSpeedingUp = !isSpeedingUp;
      acceleration = kAcceleration.Draw();
      if (hasCaughtUp) aim = isSpeedingUp ? centre + sway : centre - sway;
      waveLeft = kWaveSeconds.Draw();
    }
    hasCaughtUp = hasCaughtUp || _targetMps >= base;
    // The limit counts per frame, so drifting 0.15 metres takes 150 frames.
    _keepPosition = MoveTowards(GetNode().Position(), aim, kDriftPerFrame);
    if (IsTimeUp()) co_return LeaveByItself();
    co_await NextFrame();
  }
}

Routine AnimalTreadmill::StepOff() {
  constexpr float kBraking = 1;  // Metres a second, in a second.
  Interior().StopControl();
  if (_runKeep) {
    while (_targetMps > kCreepMps) {
      SetSpeedAtMps(MoveTowards(_targetMps, kCreepMps, kBraking * Time::Delta()));
      co_await NextFrame();
    }
    // The hold must last until the pet has stopped and end before WalkTo, which could not move a
    // pet that is put back in every late update.
    co_await OnWaitStopped(true);
    _runKeep = false;
  }
  // A larger pet jumps farther, so it starts farther from the edge.
  co_await WalkTo(Interior().GetStepDownPosition(kRearEnd + 1, 1 / GetFrontRangeScale()), kCreepMps);
  co_await OnTurnTarget(Interior().GetStepUpPosition(kRearEnd, GetFrontRangeScale()), kClosely);
  _isRun = false;
  co_await Leap(_animalAnimation->OnJumpDown());
}

Routine AnimalTreadmill::OnLeaveTreadmill() {
  if (_isRun) co_await StepOff();
  if (_inNear) {
    const Vec3 goal = Interior().GetStepUpPosition(kBelt, GetFrontRangeScale());
    co_await TurnAwayToward(goal);
    co_await CircleTo(goal, Interior().GetStepPosition(kBelt), kWalkMps);
    _inNear = false;
  }
  co_await OnBacktoActiveArea();
  TakeOver(OnApproachTreadmill());
}

}  // namespace game
