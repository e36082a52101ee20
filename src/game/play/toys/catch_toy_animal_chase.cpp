/*
 * Drives a pet after a thrown toy in frame-by-frame coroutines, one for a pet that tags along and
 * one for the pet that tries to take the toy. The catcher runs toward the toy until it may be
 * caught, then hands over to a chase that can end in a pick-up or a pounce. Those two report a
 * successful catch through `_returnToy`, which the catcher reads afterwards to choose between
 * going home, giving up its turn and trying again. The follower goes home once the toy is held or
 * gone, and otherwise starts another run.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "game/play/toys/catch_object_toy.h"
#include "game/play/toys/catch_toy_animal.h"
#include "game/play/toys/catch_toy_move_settings.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {

namespace {

constexpr float kPassedAngle = 45;        ///< Degrees: a point that swings past this is behind the pet.
constexpr float kPickupAngle = 25;        ///< A dog turns on the spot until the toy is this far off its nose.
constexpr float kStillToy = 0.1f;         ///< Metres per second below which a toy lies still.
constexpr float kTurnPlaySpeed = 2;       ///< The catcher turns at twice the clip's pace.
constexpr float kCatchSlowdown = 0.9f;    ///< The catcher sets off a little below its run.
constexpr float kFollowSlowdown = 0.85f;  ///< A follower trots.
constexpr float kMouthDown = 0.43f;       ///< Seconds into the pick-up at which the mouth is on the floor.
constexpr float kPickupReach = 0.1f;      ///< Metres from the nose at which a pick-up takes the toy.
constexpr float kPounceReach = 0.15f;     ///< The same for a pounce, at size 1.

float Random(float min, float max) { return engine::Random::Range(min, max); }

// Height is left out, so a nose 0.3 m straight above a toy counts as 0 m away.
float Horizontal(engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Flat(a - b)); }

}  // namespace

engine::Routine CatchToyAnimal::FollowCurrentObjectRoutine() {
  co_await OnStopIdleAction();
  while (!_animalAnimation) co_await engine::NextFrame();
  // Takes back the faster turn that CatchCurrentObjectRoutine registers, in case this pet was the
  // catcher before.
  _animalAnimation->UnregisterAnimationSpeed("Turn");
  if (!IsWalkMove()) {
    for (float wait = Random(0.5f, 0.7f); wait > 0; wait -= engine::Time::Delta()) {
      NeckToAttentionPoint();
      co_await engine::NextFrame();
    }
  }
  const float yaw = Random(-180.0f, 180.0f);
  // Drawn once per run, so the follower keeps to one point beside the toy; a new draw each frame
  // would make its goal jump about.
  const engine::Vec3 offset = engine::AngleAxis(yaw, engine::kUp) * engine::Vec3{0, 0, Random(0.2f, 0.5f)};
  const float speed = _followSettings ? _followSettings->GetMoveParameter(ToyLevel()) : Random(1.0f, 1.5f);
  SetSpeedAtMps(speed * kFollowSlowdown);
  // Starting at 180 keeps a goal behind the pet from ending the run at once. Angles of 180, 120
  // and 30 go on; a step from 30 to 60 crosses the limit outward and means the goal was run past.
  float lastAngle = 180;
  while (_followToy) {
    NeckToAttentionPoint();
    const TargetParameter goal = ToTargetParameter(_followToy->EstimatePosition() + offset, GetCatchPosition());
    SetTargetDirection(goal.angle, goal.IsLeft());
    if (_followToy->IsCatched() || (lastAngle < kPassedAngle && goal.angle > kPassedAngle)) break;
    lastAngle = goal.angle;
    co_await engine::NextFrame();
  }
  const bool caught = _followToy && _followToy->IsCatched();
  SetSpeedAtMps(0);
  // A draw below zero, such as -0.2, skips the loop, so some followers turn for home without a
  // pause.
  for (float pause = caught ? Random(-0.3f, 1.0f) : Random(1.0f, 1.5f); pause > 0; pause -= engine::Time::Delta()) {
    NeckToAttentionPoint();
    co_await engine::NextFrame();
  }
  // Whether the toy is held is asked after the pause, in which the catcher often takes it.
  if (!_followToy || _followToy->IsCatched()) {
    SetAttentionTransform({});
    StartActionRoutine(MoveBasePositionRoutine());
  } else {
    StartActionRoutine(FollowCurrentObjectRoutine());
  }
}

engine::Routine CatchToyAnimal::CatchCurrentObjectRoutine() {
  co_await OnStopIdleAction();
  while (!_animalAnimation) co_await engine::NextFrame();
  _animalAnimation->RegisterAnimationSpeed("Turn", kTurnPlaySpeed);

  Chase chase;
  chase.isCat = IsCat();
  chase.mps =
      _catchedSettings ? _catchedSettings->GetMoveParameter(ToyLevel(), chase.shout, chase.pounce) : Random(1.0f, 1.5f);
  // Joined after the lookup, so that a cat may pounce at a still toy whatever the settings say.
  chase.pounce = chase.pounce || chase.isCat;
  // At 1.5 m/s the pet sets off at 1.35; RunAfterToy raises it to the full speed once the toy may
  // be caught.
  SetSpeedAtMps(chase.mps * kCatchSlowdown);

  while (_followToy && !_followToy->IsCanCatch()) {
    NeckToAttentionPoint();
    const TargetParameter goal = ToTargetParameter(_followToy->EstimatePosition(), GetCatchPosition());
    SetTargetDirection(goal.angle, goal.IsLeft());
    co_await engine::NextFrame();
  }
  SetAttentionTransform({});
  co_await ChaseLooseToy(chase);
  // The chase can return without having waited, for instance when there is no toy. This frame
  // keeps the restart below from following on itself within one frame.
  co_await engine::NextFrame();

  if (_returnToy) {
    StartActionRoutine(MoveBasePositionRoutine());
  } else if (_followToy && _followToy->IsCatched()) {
    SetAttentionTransform({});
    StartActionRoutine(MoveBasePositionRoutine());
  } else if (IsReLottery() && _returnFinishNotify) {
    _returnStartNotify = {};
    SetSpeedAtMps(0);
    // The callback is emptied before it is called, so it runs once and may itself set a new one.
    std::exchange(_returnFinishNotify, {})(this, true);
  } else {
    StartActionRoutine(CatchCurrentObjectRoutine());
  }
}

// Returns after one attempt, whether it succeeded or not, or when the toy is caught or gone; the
// caller sorts out which.
engine::Routine CatchToyAnimal::ChaseLooseToy(Chase chase) {
  float lastAngle = 180;
  float barkTimer = chase.shout ? Random(0.2f, 1.0f) : 0;
  while (_followToy && !_followToy->IsCatched()) {
    // The last velocity is a distance per frame, as the division by the frame time below shows, so
    // the aim leads the toy by one frame.
    const engine::Vec3 aim = _followToy->EstimatePosition() + _followToy->GetLastVelocity();
    const TargetParameter near = ToTargetParameter(aim);
    if (near.range <= _catchPositionRange) {
      SetTargetDirection(near.angle, near.IsLeft());
      if (chase.isCat) {
        co_await PounceRoutine();
        co_return;
      }
      SetSpeedAtMps(0);
      if (near.angle < kPickupAngle) {
        co_await DoPickup();
        co_return;
      }
      // While a dog turns on the spot the passing test is reset, or the first frame back outside
      // the range could count as having run past.
      lastAngle = 180;
      co_await engine::NextFrame();
      continue;
    }
    const engine::Vec3 ahead = GetNode().Position() + GetNode().Forward() * GetBasePositionCheckRange();
    const TargetParameter goal = ToTargetParameter(aim, ahead);
    SetTargetDirection(goal.angle, goal.IsLeft());
    // A move of 0.002 m in a frame of 1/60 s is 0.12 m/s, which still counts as moving. The floor
    // under the frame time prevents a division by zero.
    const float toySpeed = glm::length(_followToy->GetLastVelocity()) / std::max(engine::Time::Delta(), 1e-4f);
    if (goal.angle > kPassedAngle) {
      // Running past a still toy triggers an attempt at once. Past a moving toy the pet just keeps
      // turning after it at its present speed.
      if (lastAngle < kPassedAngle && toySpeed <= kStillToy) {
        if (chase.isCat) {
          co_await PounceRoutine();
        } else {
          co_await DoPickup();
        }
        co_return;
      }
    } else if ((chase.pounce || toySpeed > kStillToy) && GetJumpTrigger(goal.range)) {
      co_await PounceRoutine();
      co_return;
    } else {
      RunAfterToy(goal, chase, barkTimer);
    }
    lastAngle = goal.angle;
    co_await engine::NextFrame();
  }
}

// A dog inside its stopping distance slows to the minimum, and its bark timer stands still
// meanwhile. The timer is the caller's variable, so it runs across frames and fires once per
// chase; starting at 0 means no bark.
void CatchToyAnimal::RunAfterToy(const TargetParameter& goal, const Chase& chase, float& barkTimer) {
  if (!chase.isCat && goal.range < EstimateStopRange(0)) return SetMinimumSpeed(false);
  SetSpeedAtMps(chase.mps);
  if (barkTimer > 0) {
    barkTimer -= engine::Time::Delta();
    if (barkTimer <= 0) _animalAnimation->OnShout(/*jawOnly=*/true, 0);
  }
}

engine::Routine CatchToyAnimal::DoPickup() {
  if (!_animalAnimation || !_followToy || _followToy->IsCatched()) co_return;
  co_await OnWaitStopped(true);
  Report left;
  co_await _animalAnimation->OnPickup({}, left.Sender());
  const double start = engine::Time::Now();
  bool judged = false;
  while (!left.HasCome()) {
    // The catch is judged in one frame, the first after 0.43 s with the toy still loose. A miss
    // there is final for this clip, and the loop then only waits for the clip's report.
    if (!judged && engine::Time::Now() - start > kMouthDown && _followToy && !_followToy->IsCatched()) {
      judged = true;
      const engine::Vec3 toy = _followToy->ObjectPosition();
      if (Horizontal(GetCatchPosition(), toy) <= kPickupReach ||
          Horizontal(GetNode().Position(), toy) <= _catchPositionRange) {
        DoCatchedObject();
        // Set from what the pet really holds, so an attempt that took nothing does not send it
        // home.
        _returnToy = HoldsToy();
      }
    }
    co_await engine::NextFrame();
  }
}

// Unlike a pick-up, a pounce tests its reach in each frame of the jump. A dog takes the toy, while
// another animal knocks it away once and leaves it loose, so the catcher can begin a new chase.
engine::Routine CatchToyAnimal::PounceRoutine() {
  if (!_animalAnimation || !_followToy || _followToy->IsCatched()) co_return;
  SetTargetDirectionDirect(0, 1);
  Report left;
  co_await _animalAnimation->OnJump(/*high=*/false, 0, {}, left.Sender());
  const bool dog = _animalDataAccessor && _animalDataAccessor->data.animal == Animal::Dog;
  // Large pets reach further and small ones no less than at size 1: a scale of 1.4 gives 0.21 m, a
  // scale of 0.6 still 0.15 m.
  const float reach = std::max(GetNode().WorldScale().x, 1.0f) * kPounceReach;
  bool struck = false;
  while (!left.HasCome()) {
    if (_followToy && !_followToy->IsCatched() && !_returnToy) {
      const float d = Horizontal(GetCatchPosition(), _followToy->EstimatePosition());
      if (dog && d <= reach) {
        DoCatchedObject();
        _returnToy = HoldsToy();
      } else if (!dog && !struck && d <= reach) {
        // The toy stays loose and may still be in reach in the next frame; without this flag it
        // would be struck again and again during one jump.
        struck = true;
        _followToy->DoStrike(GetNode().Position(), Random(2.5f, 3.0f));
      }
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
