/*
 * Runs the endless cycle of a pet that stays in one posture: rest, one action drawn by weight, a
 * short pause, and again. The base class owns the cycle, the weights and the leave flag, while
 * subclasses supply the rest pose and the actions. The cycle does not run as the main routine, so
 * `LeaveMove` does not stop it; it ends by reading `_leaveAction`, which `OnStopAndLeave` sets.
 * Code that waits therefore has to check the flag again afterwards.
 */
#include "game/pet/moves/animal_free_oneshot_action.h"

#include <numeric>

#include "engine/core/time.h"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::Seconds;

// Fits the list to the class's action count, so that a drawn index is always a valid action. For
// the standing pet, {1, 3} becomes nine weights with a total of 4. Filling the list also releases
// a `PlayOneshot` that waits for it.
void AnimalFreeOneshotAction::SetActionWeights(std::span<const float> weights) {
  _actionWeights.assign(weights.begin(), weights.end());
  _actionWeights.resize(GetActionTypeNum());
  _totalWeight = std::accumulate(_actionWeights.begin(), _actionWeights.end(), 0.0f);
}

int AnimalFreeOneshotAction::LotteryRandomActionAsIndex() const {
  const int count = static_cast<int>(_actionWeights.size());
  // Without a result the draw falls back to index 0, the action that does nothing.
  return DrawByWeight(count, _totalWeight, [this](int index) { return _actionWeights[index]; }).value_or(0);
}

float AnimalFreeOneshotAction::GetLoopInterval() const {
  constexpr Spread kLoopInterval{0.5f, 1};
  return kLoopInterval.Draw();
}

Routine AnimalFreeOneshotAction::Repeat() {
  while (!_leaveAction) {
    co_await PlayOneshot();
    if (_leaveAction) co_return;
    co_await Seconds(GetLoopInterval());
    co_await NextFrame();
  }
}

Routine AnimalFreeOneshotAction::PlayOneshot() {
  // The rest pose comes first, so an action starts from the posture that it belongs to, even in
  // the first round.
  co_await PlayRest();
  while (_actionWeights.empty() && !_leaveAction) co_await NextFrame();
  if (!_leaveAction) co_await PlayAction();
}

// Postures without actions keep this one, and their cycle only renews the rest pose.
Routine AnimalFreeOneshotAction::PlayAction() { co_return; }

Routine AnimalFreeOneshotAction::HoldAction(Report action, Spread seconds) {
  // While this is set, the standing pet refuses a sudden leave and has to go through
  // `OnStopAndLeave`.
  _isAction = true;
  co_await action;
  // On leaving, the way back to rest is left to `OnStopAndLeave`; playing it here too would set
  // two routines on the same animation.
  if (_leaveAction) co_return;
  co_await Seconds(seconds.Draw());
  if (_leaveAction) co_return;
  _isAction = false;
  co_await PlayRest();
}

Routine AnimalFreeOneshotAction::OnIdleWait() { co_await _animalAnimation->OnIdle(); }

Routine AnimalFreeOneshotAction::OnStopAndLeave() {
  _leaveAction = true;
  _isAction = false;
  co_await OnIdleWait();
  _leaveNotify();
}

Routine AnimalFreeOneshotAction_Stand::PlayAction() {
  constexpr Spread kSpinSeconds{1.5f, 2.5f};
  constexpr Spread kHowlSeconds{2, 3};
  constexpr Spread kStampSeconds{3, 4};
  switch (LotteryRandomAction()) {
    case ActionType::SHAKE:
      co_await _animalAnimation->OnShake();
      break;
    case ActionType::STRETCH:
      co_await _animalAnimation->OnStretch();
      break;
    case ActionType::TILTHEAD:
      co_await _animalAnimation->OnTiltHead();
      break;
    case ActionType::SNEEZE:
      co_await _animalAnimation->OnSneeze();
      break;
    case ActionType::TAIL:
      co_await WagTail();
      break;
    case ActionType::SPIN:
      co_await HoldAction(_animalAnimation->OnSpin(DrawsNegative()), kSpinSeconds);
      break;
    case ActionType::HOWL:
      co_await HoldAction(_animalAnimation->OnHowl(), kHowlSeconds);
      break;
    case ActionType::STAMP:
      co_await HoldAction(_animalAnimation->OnStamp(), kStampSeconds);
      break;
    default:
      break;
  }
}

Routine AnimalFreeOneshotAction_Stand::WagTail() {
  constexpr Spread kWagSeconds{5, 7};
  // The tail is driven anew in each frame, and a leave ends it within a frame instead of after the
  // 5 to 7 seconds.
  for (float left = kWagSeconds.Draw(); left > 0 && !_leaveAction; left -= engine::Time::Delta()) {
    _animalAnimation->DoTail(1);
    co_await NextFrame();
  }
}

Routine AnimalFreeOneshotAction_IdleExcite::PlayAction() {
  constexpr Spread kLeadInSeconds{1, 2};
  constexpr Spread kGapSeconds{0.2f, 0.3f};
  constexpr int kFewestBarks = 3;
  constexpr int kTooManyBarks = 7;
  if (LotteryRandomAction() != ActionType::SHOUT) co_return;
  co_await Seconds(kLeadInSeconds.Draw());
  for (int barks = engine::Random::Range(kFewestBarks, kTooManyBarks); barks > 0 && !_leaveAction; --barks) {
    co_await _animalAnimation->OnShout(false, 0);
    co_await Seconds(kGapSeconds.Draw());
    co_await NextFrame();
  }
}

Routine AnimalFreeOneshotAction_Sit::PlayAction() {
  constexpr Spread kTrickSeconds{3, 4};
  switch (LotteryRandomAction()) {
    case ActionType::SCRATCH:
      co_await _animalAnimation->OnScratch();
      break;
    case ActionType::YAWN:
      co_await _animalAnimation->OnYawn();
      break;
    case ActionType::BEG:
      co_await HoldAction(_animalAnimation->OnSitBeg(), kTrickSeconds);
      break;
    case ActionType::PAW:
      co_await HoldAction(_animalAnimation->OnPaw(), kTrickSeconds);
      break;
    case ActionType::PAWOTHER:
      co_await HoldAction(_animalAnimation->OnPawOther(), kTrickSeconds);
      break;
    default:
      break;
  }
}

// Goes back to sitting before the base stands the pet up, since a trick may still be held. The
// flag is set first, because the cycle goes on running while this waits.
Routine AnimalFreeOneshotAction_Sit::OnStopAndLeave() {
  _leaveAction = true;
  co_await PlayRest();
  co_await AnimalFreeOneshotAction::OnStopAndLeave();
}

Routine AnimalFreeOneshotAction_Lie::PlayAction() {
  if (LotteryRandomAction() == ActionType::YAWN) co_await _animalAnimation->OnYawn();
}

}  // namespace game
