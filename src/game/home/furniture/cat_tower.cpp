/*
 * Moves a cat up and down a tower by letting one routine chase _targetStep. Other calls change the
 * target or leave a request in _stepChange, and the routine acts on them between jumps, so a jump
 * always lands and _currentStep stays true. On an automatic visit the cat sits on its chosen deck
 * until time is up; otherwise it goes one deck at a time as asked. Back on the floor, TakeOver
 * starts the next tower or reports the leave.
 */
#include "game/home/furniture/cat_tower.h"

#include "game/home/furniture/glances.h"

namespace game {

using engine::NextFrame;
using engine::Routine;

ENGINE_COMPONENT(Interior_CatTower);

void AnimalMountCatTower::SetAutomatic(engine::Action autoNotify) {
  constexpr Spread kLowerWhenNegative{-0.6f, 2};
  FurnitureMove::SetAutomatic(std::move(autoNotify));
  // A draw of -0.3 gives deck 3 and one of 1.2 gives deck 4. Negative values cover only 0.6 of the
  // 2.6 range. OnSetInterior zeroes the target, so a deck picked before SetInterior is lost.
  _targetStep = kLowerWhenNegative.Draw() < 0 ? 3 : 4;
}

void AnimalMountCatTower::OnSetInterior() {
  _targetStep = 0;
  // With a tower in use the routine is already running, and the zero target is enough to bring the
  // cat down. Starting another would cut off a jump.
  if (!_currentInterior) StartMoveRoutine(OnMountTower());
}

void AnimalMountCatTower::OnAbandon() {
  _currentStep = _targetStep = 0;
  _isStay = false;
}

Routine AnimalMountCatTower::OnMountTower() {
  // Gives a SetAutomatic that follows SetInterior in the same frame time to act before IsAutomatic
  // is asked.
  co_await NextFrame();
  while (_currentInterior) {
    while (_currentStep < _targetStep) co_await OnJumpUp();
    const bool hasArrived = IsOnTarget() && IsAutomatic() && _currentStep > 0;
    if (hasArrived || Interior().IsTopStep(_currentStep)) co_await OnStayTower();
    while (_targetStep < _currentStep) co_await OnJumpDown();
    if (_currentStep == 0) break;

    // Holds one request, not a count: two calls of MountStepUp during a single jump raise the
    // target by one deck.
    const int change = std::exchange(_stepChange, 0);
    if (!IsAutomatic()) _targetStep = std::clamp(_targetStep + change, 0, Interior().GetMaxStep());
    co_await NextFrame();
  }

  // The first deck is the goal on the next tower. Requests left over from the old one are dropped
  // below.
  if (!IsAutomatic()) _targetStep = 1;
  _stepChange = 0;
  co_await OnBacktoActiveArea();
  TakeOver(OnMountTower());
}

Routine AnimalMountCatTower::OnJumpUp() {
  constexpr Spread kSizingUpSeconds{2, 3};
  StopAround();
  // Steps count from 0 but decks from 1: on deck 2 the index 2 is the take-off for deck 3, and
  // deck 2 itself is step 1.
  co_await WalkTo(Interior().GetStepUpPosition(_currentStep), _currentStep == 0 ? kWalkMps : kCreepMps);
  co_await OnTurnTarget(Interior().GetStepPosition(_currentStep), kExactly);
  if (_currentStep == 1) {
    co_await _animalAnimation->OnSit();
    co_await LookUp(kSizingUpSeconds.Draw());
  }
  const Report landed;
  _animalAnimation->OnCatTowerUp({}, landed.Sender());
  co_await landed;
  // Counted only after landing, so the number always names a place where the cat has stood.
  ++_currentStep;
}

Routine AnimalMountCatTower::OnStayTower() {
  co_await WalkTo(Interior().GetStepPosition(_currentStep - 1), kCreepMps);
  // A leave merely changes the target, so it is checked again after each wait. Returning early
  // lets the main loop start the descent.
  if (!IsOnTarget()) co_return;
  co_await OnWaitStopped(true);
  if (!IsOnTarget()) co_return;

  _isStay = true;
  co_await _animalAnimation->OnSit();
  StartNeck(OnAroundGirth());
  BeginStay();
  while (IsOnTarget() && !IsTimeUp()) co_await NextFrame();
  if (!IsOnTarget()) co_return;
  _targetStep = 0;
  // This leave does not go through LeaveByItself, so the notice is put where TakeOver will find it
  // once the cat is down.
  _leaveNotify = _autoNotify;
}

/// From the top the cat reaches the floor in one jump.
Routine AnimalMountCatTower::OnJumpDown() {
  StopAround();
  // Only a cat that sat down has to stand up. One passing through a deck goes straight to its
  // take-off.
  if (std::exchange(_isStay, false)) co_await _animalAnimation->OnIdle();
  const engine::Vec3 takeOff = Interior().GetStepDownPosition(_currentStep);
  const Report landed;
  if (Interior().IsTopStep(_currentStep)) {
    co_await OnMoveTarget(takeOff, kCreepMps);
    _animalAnimation->OnCatTowerDown(_currentStep, {}, landed.Sender());
    co_await landed;
    co_await OnWaitStopped(true);
    // The whole height counts as one jump here. From deck 3 of 4 the cat instead faces step 1,
    // which is deck 2, and goes down by one.
    _currentStep = 0;
  } else {
    co_await WalkTo(takeOff, kCreepMps);
    co_await OnTurnTarget(Interior().GetStepPosition(_currentStep - 2), kExactly);
    _animalAnimation->OnCatTowerDown(1, {}, landed.Sender());
    co_await landed;
    --_currentStep;
  }
}

Routine AnimalMountCatTower::OnAroundGirth() {
  // Paired with StopAround, which both kinds of jump call first.
  LowerNeckWeight();
  return Glances(_animalAnimation, FlipGlance);
}

void AnimalMountCatTower::StopAround() {
  StopNeck();
  RestoreNeckWeight();
}

}  // namespace game
