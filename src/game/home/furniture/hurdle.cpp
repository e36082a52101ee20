/*
 * Sends a pet back and forth over a bar and lets it out on the side where it ends up. The approach
 * leads by the near exit to the first run-up place, and from there each jump routine starts the
 * next one for the opposite side. The stay's deadline is looked at only after a landing. The leave
 * relies on `_isJump`, `_inNear` and `_currentIndex`, so these must change exactly where the pet's
 * situation does.
 */
#include "game/home/furniture/hurdle.h"

namespace game {
namespace {

using engine::Routine;
using engine::Vec3;

constexpr int kNearExit = 0;
constexpr int kFarExit = 1;
constexpr int kBar = 2;
constexpr int kSizedSteps = 3;

// At size 0.7, step 2 becomes entry 5; at 0.8 it stays 2.
int EntryFor(int step, float size) {
  constexpr float kSmallBelow = 0.8f;
  return size < kSmallBelow ? step + kSizedSteps : step;
}

}  // namespace

ENGINE_COMPONENT(Interior_Hurdle);

Vec3 Interior_Hurdle::GetStepPosition(int step, float scale) const {
  // The upper bound matters because the base's up point calls back into this override with an
  // entry already mapped. Without it, a small pet's 5 would be mapped again to 8, and clamped to 7
  // on a model with eight entries.
  const bool isSized = step >= kBar && step < kBar + kSizedSteps;
  return Interior_Base::GetStepPosition(isSized ? EntryFor(step, scale) : step, scale);
}

Vec3 Interior_Hurdle::GetStepUpPosition(int step, float scale) const {
  if (step >= kBar) return Interior_Base::GetStepUpPosition(EntryFor(step, scale), scale);
  const int exit = ClampStep(step);
  // Here only the z part of the offset grows with the pet, while the base would stretch x as well.
  return GetStepPosition(exit, scale) + ToWorldOffset(StepSettings[exit].UpOffset * Vec3(1, 1, scale));
}

Routine AnimalJumpHurdle::OnApproachHurdle() {
  _currentIndex = kNearSide;
  co_await CircleTo(Interior().GetStepUpPosition(kNearExit, Size()), Interior().GetStepPosition(kNearExit, Size()),
                    kTrotMps);
  _inNear = true;
  co_await WalkTo(Interior().GetStepUpPosition(kNearSide, Size()), kBriskMps);
  BeginStay();
  StartMoveRoutine(OnJumpHurdle(kFarSide));
}

Routine AnimalJumpHurdle::OnJumpHurdle(int next) {
  constexpr Spread kSizingUpSeconds{2, 3};
  co_await OnTurnTarget(Interior().GetStepPosition(kBar, Size()), kClosely);
  co_await engine::Seconds(kSizingUpSeconds.Draw());
  // Set before the pet moves, so that a leave starting during the run-up or the jump uses the exit
  // of the landing side.
  _currentIndex = next;
  co_await OnJumpHurdleInternal();
  if (IsTimeUp()) co_return LeaveByItself();

  const Vec3 runUp = Interior().GetStepUpPosition(next, Size());
  if (IsAhead(runUp)) co_await WalkTo(runUp, kCreepMps);
  const int other = next == kNearSide ? kFarSide : kNearSide;
  co_await OnTurnTarget(Interior().GetStepPosition(other, Size()), kClosely);
  StartMoveRoutine(OnJumpHurdle(other));
}

Routine AnimalJumpHurdle::OnJumpHurdleInternal() {
  constexpr float kTakeOffRange = 0.5f;  // For a pet of size 1.
  _isJump = true;
  const Vec3 bar = Interior().GetStepPosition(kBar, Size());
  SetSpeedAtMps(kCreepMps);
  while (SteerToward(bar).range > kTakeOffRange * Size()) co_await engine::NextFrame();

  SetTargetDirectionDirect(0, 1);
  SetSpeedAtMps(0);
  // Cleared before the driver is asked: from here on `Leap` makes a leave wait for the landing,
  // and a flag still set would send the pet over the bar again.
  _isJump = false;
  const Report landed;
  _animalAnimation->OnJumpHurdle({}, landed.Sender());
  co_await Leap(landed);
}

Routine AnimalJumpHurdle::OnLeaveHurdle() {
  // A pet caught on its way to the bar jumps first, and then leaves from the far side of that
  // jump.
  if (_isJump) co_await OnJumpHurdleInternal();
  if (_inNear) {
    const Vec3 exit = Interior().GetStepUpPosition(_currentIndex == kNearSide ? kNearExit : kFarExit, Size());
    co_await TurnAwayToward(exit);
    co_await OnMoveTarget(exit, kWalkMps);
    _inNear = false;
  }
  co_await OnWaitStopped(true);
  TakeOver(OnApproachHurdle());
}

}  // namespace game
