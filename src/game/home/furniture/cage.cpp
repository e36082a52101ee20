/*
 * Walks a cat to the cage, lines it up along the bars and lets it rub there until its time is up.
 * Every change of furniture draws a side and a starting point, then goes through OnLeaveCage,
 * whose TakeOver starts the approach. The approach circles the cage to that point, edges in along
 * the bars and hands over to the rubbing loop. Distances grow with the pet's size or its front
 * range, so that larger pets keep clear.
 */
#include "game/home/furniture/cage.h"

namespace game {

using engine::Routine;
using engine::Vec3;

float AnimalRubAgainst::GetMoveDirectionLimit() const {
  constexpr float kGentleTurn = 0.49f;
  return _isDirectionLimit ? kGentleTurn : AnimalMoveCommon::GetMoveDirectionLimit();
}

void AnimalRubAgainst::OnSetInterior() {
  constexpr float kFrontZ = -4.5f;
  constexpr float kFarEndX = 0.9f;
  constexpr float kFarthestX = 1;
  constexpr float kClearance = 0.3f;  // For a pet of size 1.
  _RubSideRight = Toss(LocationFix, DirectionRight);
  // The two sides are not mirror images. At size 1 the walk starts at x = -0.3 going right, or at
  // 1 going left, because 0.9 + 0.3 is capped.
  const float x = _RubSideRight ? -kClearance * Size() : std::min(kFarEndX + kClearance * Size(), kFarthestX);
  _cagePosition = {x, 0, kFrontZ + kClearance * GetFrontRangeScale()};
  StartLeave(OnLeaveCage());
}

Routine AnimalRubAgainst::OnApproachCage() {
  constexpr Vec3 kCentre{0, 0, -5.2f};
  constexpr float kRadius = 1.2f;
  constexpr float kBearingTolerance = 45;
  // For a pet of size 1.
  constexpr float kBerth = 0.15f;
  constexpr float kStride = 0.25f;
  constexpr float kClosingIn = 0.17f;

  const float scale = GetFrontRangeScale();
  // Projects the starting point outward onto a circle around the cage. At scale 1 its radius is
  // 1.2 + 0.15 = 1.35, so the cat rounds the cage without touching it and only then moves in.
  const Vec3 goal = kCentre + engine::Normalized(_cagePosition - kCentre) * (kRadius + kBerth * scale);
  co_await OnAroundTarget(goal, kCentre, kWalkMps, kBearingTolerance, 0);
  co_await OnMoveTarget(_cagePosition, kWalkMps);

  // Two strides are walked. At size 1 going right, x runs from -0.3 to -0.05 and on to 0.2.
  const Vec3 stride = engine::kRight * (_RubSideRight ? kStride : -kStride) * Size();
  const Vec3 atBars = _cagePosition + stride - engine::kForward * kClosingIn * scale;
  // Limits turning for just the two walks along the bars. It must be off again for the exact turn
  // below.
  _isDirectionLimit = true;
  co_await OnMoveTarget(atBars, kCreepMps);
  co_await WalkTo(atBars + stride, kCreepMps);
  _isDirectionLimit = false;
  // Aiming one more stride ahead leaves the cat parallel to the bars, with its flank toward them.
  co_await OnTurnTarget(GetNode().Position() + stride, kExactly);
  StartMoveRoutine(OnRubAgainstCage());
}

Routine AnimalRubAgainst::OnRubAgainstCage() {
  constexpr Spread kPauseSeconds{-1, 1};
  BeginStay();
  while (true) {
    co_await _animalAnimation->OnRubAgainst(_RubSideRight);
    // A draw of zero or less means no pause, so a draw of -0.4 leads straight on to the time
    // check.
    if (const float pause = kPauseSeconds.Draw(); pause > 0) co_await engine::Seconds(pause);
    if (IsTimeUp()) co_return LeaveByItself();
    co_await engine::NextFrame();
  }
}

Routine AnimalRubAgainst::OnLeaveCage() {
  // The leave may have cut off the walk along the bars before it could lift the limit itself.
  _isDirectionLimit = false;
  co_await OnBacktoActiveArea();
  TakeOver(OnApproachCage());
}

}  // namespace game
