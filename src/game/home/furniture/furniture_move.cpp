/*
 * Holds what all furniture moves share: reserving furniture, changing from one piece to another,
 * timing an automatic stay, and walking and head helpers. SetInterior only queues and reserves the
 * new piece, then lets the derived move wind down the old one; that move ends in TakeOver, which
 * frees the old piece and starts on the new one or reports the leave. Abandon is the hard way out,
 * skipping the wind-down. The neck has a routine of its own beside the move routine, so the two
 * are stopped separately.
 */
#include "game/home/furniture/furniture_move.h"

#include "engine/scene/routine_slot.h"
#include "game/home/furniture/interior_base.h"
#include "game/pet/mind/animal_think_base.h"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::Time;
using engine::Vec3;

// Holding and letting go.

void FurnitureMove::SetInterior(Interior_Base* interior) {
  // Null passes even when nothing is held, so a leave runs its course and its notice is still
  // given.
  if (interior != nullptr && _currentInterior == interior) return;
  Release(_nextInterior);
  _nextInterior = interior;
  // Reserved at once, although the pet may still be on the old piece. Until TakeOver it can hold
  // two.
  if (interior != nullptr) interior->Monopolized(this);
  OnSetInterior();
}

void FurnitureMove::LeaveMove(engine::Action leaveNotify) {
  // Stored first, since SetInterior starts the leave whose end calls it.
  _leaveNotify = std::move(leaveNotify);
  SetInterior(nullptr);
}

void FurnitureMove::StartLeave(Routine leave) {
  StopNeck();
  RestoreNeckWeight();
  StartMoveRoutine(LandAndLeave(std::move(leave)));
}

Routine FurnitureMove::LandAndLeave(Routine leave) {
  // Replacing the move routine does not end a jump already begun. Its landing is awaited here
  // before the leave moves the pet. The copy keeps the wait independent of a reset of _jump.
  if (_jump) co_await Report(*_jump);
  co_await leave;
}

void FurnitureMove::TakeOver(Routine approach) {
  Release(_currentInterior);
  // Emptying _nextInterior as it becomes current keeps a later Release from freeing the piece now
  // in use.
  _currentInterior = std::exchange(_nextInterior, nullptr);
  if (_currentInterior) return StartMoveRoutine(std::move(approach));
  StopMoveRoutine();
  // Comes last, when nothing is held or running, so the callback may set new furniture straight
  // away.
  _leaveNotify();
}

void FurnitureMove::Release(engine::Ref<Interior_Base>& interior) {
  if (interior) interior->Monopolized(nullptr);
  interior = nullptr;
}

void FurnitureMove::ReleaseAll() {
  if (_currentInterior) _currentInterior->ForceStop();
  Release(_currentInterior);
  Release(_nextInterior);
}

// Ends without a leave.

void FurnitureMove::Abandon() {
  // The routine stops before OnAbandon clears the flags, so it cannot set one again afterwards.
  // Releasing the furniture is left to the caller.
  StopMoveRoutine();
  StopNeck();
  RestoreNeckWeight();
  _jump.reset();
  OnAbandon();
  PutOnFloor();
}

void FurnitureMove::ForceIdle() {
  Abandon();
  ReleaseAll();
  AnimalMoveCommon::ForceIdle();
}

void FurnitureMove::LoseInterior(const Interior_Base& interior) {
  // Losing a piece that is merely queued does not disturb the current move.
  if (_currentInterior != &interior) return;
  Abandon();
  Release(_currentInterior);
  _isInteriorLost = true;  // The pet may be going with the scene too, so nothing is started before the next frame.
}

void FurnitureMove::Update() {
  if (!std::exchange(_isInteriorLost, false)) return;
  AnimalMoveCommon::ForceIdle();
  PutOnFloor();
  // The flags were cleared by Abandon, so the leave started here has nothing to wind down and soon
  // reaches the queued piece.
  if (_nextInterior) return OnSetInterior();
  // Nothing is queued, so the empty approach is never started: this only stops the move and gives
  // the notice.
  TakeOver({});
}

void FurnitureMove::OnEnable() {
  AnimalMoveCommon::OnEnable();
  ResumeRoutine(*this, _neckRoutine);
}

// The automatic leave.

void FurnitureMove::SetAutomatic(engine::Action autoNotify) {
  _autoNotify = std::move(autoNotify);
  // At first this is a length. BeginStay turns it into a point in time: 50 drawn and a clock at
  // 200 give 250. Calling BeginStay twice for one draw would add the clock twice.
  if (const std::optional<Spread> seconds = StaySeconds()) _autoTime = seconds->Draw();
}

void FurnitureMove::BeginStay() {
  if (IsAutomatic()) _autoTime += Time::Now();
}

// Getting about.

Routine FurnitureMove::OnBacktoActiveArea(float moveSpeed) {
  constexpr Spread kFreeX{-1.8f, 1.8f};
  constexpr Spread kFreeZ{-2.8f, 2.8f};
  if (!HasMind()) co_return;
  const Vec3 target{kFreeX.Draw(), 0, kFreeZ.Draw()};
  SetSpeedAtMps(moveSpeed);
  while (HasMind()) {
    SteerToward(target);
    const Vec3 position = GetNode().Position();
    // The pet stops on entering the free area, not at the target. Coming from z = -4.4 toward z =
    // -1, it is done at -2.8. Drawing the target inside the area ensures that the edge is crossed.
    if (std::abs(position.x) <= kFreeX.max && std::abs(position.z) <= kFreeZ.max) co_return;
    co_await NextFrame();
  }
}

Routine FurnitureMove::WalkTo(Vec3 point, float mps, float tolerance) {
  SetCompensationStopPosition(point);
  co_await OnMoveTarget(point, mps, tolerance);
}

Routine FurnitureMove::CircleTo(Vec3 point, Vec3 centre, float mps) {
  return OnAroundTarget(point, centre, mps, kClosely, 0);
}

Routine FurnitureMove::TurnAwayToward(Vec3 exit) {
  // A pet with its back to the furniture skips the turn: an angle of 60 counts as ahead, 120 does
  // not.
  if (IsAhead(_currentInterior->GetNode().Position())) co_await OnTurnTarget(exit, kClosely);
}

bool FurnitureMove::IsAhead(Vec3 point) const { return ToTargetParameter(point).angle < 90; }

void FurnitureMove::PutOnFloor() { GetNode().SetPosition(engine::Flat(GetNode().Position())); }

// Looked up anew on each call, so loops that wait on it notice when the component goes.
bool FurnitureMove::HasMind() const { return static_cast<bool>(GetNode().Get<AnimalThinkBase>()); }

// The head.

void FurnitureMove::StartNeck(Routine routine) { ReplaceRoutine(*this, _neckRoutine, std::move(routine)); }

void FurnitureMove::StopNeck() { ClearRoutine(_neckRoutine); }

Routine FurnitureMove::LookAt(Vec3 point) {
  while (true) {
    // Worked out every frame, because the pet may walk or turn while it looks. The loop runs until
    // StopNeck.
    const engine::Vec2 neck = _animalAnimation->GetNeckParameter(point);
    _animalAnimation->DoNeck(neck.x, neck.y);
    co_await NextFrame();
  }
}

Routine FurnitureMove::LookUp(float seconds) {
  for (; seconds > 0; seconds -= Time::Delta()) {
    _animalAnimation->DoNeck(0, -1);
    co_await NextFrame();
  }
}

void FurnitureMove::LowerNeckWeight() {
  // A second call must not overwrite the saved value, or the zero set by the first would be
  // restored for good.
  if (!_revertWeightMax) _revertWeightMax = std::exchange(_animalAnimation->NeckStepSetting.WeightMax, 0);
}

void FurnitureMove::RestoreNeckWeight() {
  if (_revertWeightMax && _animalAnimation) _animalAnimation->NeckStepSetting.WeightMax = *_revertWeightMax;
  // Forgotten even if the animation is gone, so the next lowering saves a fresh value.
  _revertWeightMax.reset();
}

}  // namespace game
