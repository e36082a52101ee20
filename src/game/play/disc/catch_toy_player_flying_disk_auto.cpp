#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "game/play/disc/catch_object_toy_flying_disk.h"
#include "game/play/disc/catch_toy_player_flying_disk.h"
#include "game/play/disc/flying_disk_manager.h"
#include "game/play/disc/rival_thrower_figure.h"
#include "game/play/toys/catch_toy_animal.h"

namespace game {

ENGINE_COMPONENT(CatchToyPlayer_FlyingDiskAuto);

namespace {

constexpr int kFewestThrows = 3, kMostThrows = 5;  ///< Throws with one disc before another is drawn.
constexpr float kShortestShare = 0.9f, kLongestShare = 1.2f;

}  // namespace

void CatchToyPlayer_FlyingDiskAuto::Declare(engine::Fields& fields) {
  CatchToyPlayer_FlyingDisk::Declare(fields);
  fields("nextThrowInterval", NextThrowInterval);
  fields("throwSideAngle", ThrowSideAngle);
}

void CatchToyPlayer_FlyingDiskAuto::OnStart() {
  CatchToyPlayer_FlyingDisk::OnStart();
  // The rival's hand is its own, not the main camera's.
  if (_throwIdleLocation) {
    _throwIdleLocation->SetParent(&GetNode(), engine::Keep::Local);
    _throwIdleLocation->SetLocalPosition(ThrowHoldPosition);
    _throwIdleLocation->SetLocalRotation(engine::Quat{1, 0, 0, 0});
  }
}

int CatchToyPlayer_FlyingDiskAuto::DrawDisc() const {
  return _flyingDiskManager ? _flyingDiskManager->LotteryGameDiskID() : kFallbackDisc;
}

void CatchToyPlayer_FlyingDiskAuto::StartToyPlayer(engine::Action finishNotify) {
  _finishNotify = std::move(finishNotify);
  _timeLimit = false;
  StartRoutine(ReadyThrowToy(DrawDisc()));
}

engine::Routine CatchToyPlayer_FlyingDiskAuto::ReadyThrowToy(int toyId) {
  SelectToy(toyId);
  while (_createToyRoutine) co_await engine::NextFrame();
  _remainSameDisk = engine::Random::Range(kFewestThrows, kMostThrows + 1);
  StartRoutine(OnToyThrow());
}

engine::Routine CatchToyPlayer_FlyingDiskAuto::OnToyThrow() {
  if (!_currentToy) {
    StartRoutine(ReadyThrowToy(DrawDisc()));
    co_return;
  }
  SetAnimalAttentionTransform(true);
  DiscIntoHand();
  while (_currentToy && !_currentToy->IsThrow()) co_await engine::NextFrame();
  if (!_currentToy) co_return;
  if (--_remainSameDisk < 0) {
    StartRoutine(ReadyThrowToy(DrawDisc()));
    co_return;
  }
  if (_timeLimit) {
    FinishCatchToy(true);
    co_return;
  }
  // The person's swing takes the last part of the pause, so that the throws keep their pace.
  const RivalThrowerFigure figure(GetNode());
  const float pause = engine::Random::Range(NextThrowInterval.x, NextThrowInterval.y);
  co_await engine::Seconds(figure.Exists() ? std::max(pause - RivalThrowerFigure::kReleaseSeconds, 0.0f) : pause);
  if (_timeLimit) {
    FinishCatchToy(true);
    co_return;
  }
  while (_lockedThrow) co_await engine::NextFrame();
  if (!_currentToy) co_return;
  if (_currentToy->IsWarningFoul()) {
    FaceFieldMiddle();
    co_await engine::NextFrame();
    if (!_currentToy) co_return;
  }
  AimThrow();
  if (figure.Exists()) {
    co_await SwingDisc();
    if (!_currentToy) co_return;
    if (_timeLimit) {
      // The time ran out during the swing: the disc stays in the hand.
      FinishCatchToy(true);
      co_return;
    }
  }
  StartRoutine(OnWaitToyAnimal());
}

void CatchToyPlayer_FlyingDiskAuto::FaceFieldMiddle() {
  const engine::Vec3 toOrigin = engine::Flat(-GetNode().Position());
  if (engine::SquaredLength(toOrigin) > 1e-10f) {
    const float pitch = engine::EulerAngles(GetNode().Rotation()).x;
    GetNode().SetRotation(engine::LookRotation(toOrigin) * engine::Euler(pitch, 0, 0));
  }
}

void CatchToyPlayer_FlyingDiskAuto::AimThrow() {
  _throwRange =
      std::min(engine::Random::Range(kShortestShare * ThrowRange.x, kLongestShare * ThrowRange.y), ThrowRange.y);
  _currentSideAngle = engine::Random::Range(ThrowSideAngle.x, ThrowSideAngle.y);
  if (_throwIdleLocation) {
    // The turns add up from throw to throw; nothing turns the hand back.
    _throwIdleLocation->SetRotation(GetThrowRotation() * _throwIdleLocation->Rotation());
  }
  const float rate = engine::Random::Range(-1.0f, 1.0f);
  const float shift = rate * (rate < 0 ? -SlideShift.x : SlideShift.y);
  _currentToy->SetThrowShift(shift, rate);
}

engine::Routine CatchToyPlayer_FlyingDiskAuto::SwingDisc() {
  // The disc rides in the hand through the swing, and leaves it from the place where it was held. The figure is its
  // own: an argument of an awaited call would be destroyed twice.
  const RivalThrowerFigure figure(GetNode());
  figure.Swing();
  const double release = engine::Time::Now() + RivalThrowerFigure::kReleaseSeconds;
  while (engine::Time::Now() < release && _currentToy) {
    co_await engine::NextFrame();
    if (_throwIdleLocation && figure.Exists()) _throwIdleLocation->SetPosition(figure.HandPosition());
  }
  if (_throwIdleLocation) _throwIdleLocation->SetLocalPosition(ThrowHoldPosition);
}

engine::Routine CatchToyPlayer_FlyingDiskAuto::OnDiscBack(bool caught, engine::Ref<CatchToyAnimal> pet) {
  if (caught && pet) pet->DoReleaseObject();
  if (_timeLimit) {
    DiscIntoHand();
    FinishCatchToy(true);
    co_return;
  }
  StartRoutine(OnToyThrow());
}

}  // namespace game
