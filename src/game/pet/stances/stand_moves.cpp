/*
 * Holds the standing actions that need more than one gesture per count; `Repeated` calls `Once`
 * for each count and adds the pause.
 */
#include "game/pet/stances/stand_moves.h"

#include "game/pet/body/animal_controller.h"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::Seconds;

Routine AnimalStand_Shake::Once() {
  constexpr Spread kGapSeconds{0, 0.05f};
  co_await _animalAnimation->OnShake();
  co_await Seconds(kGapSeconds.Draw());
  co_await _animalAnimation->OnShake();
}

Routine AnimalStand_Touch::OnActionInternal() {
  // Runs alongside the pawing, and `_isPawing` keeps the two from moving the neck at once.
  StartRoutine(OnNeckGround());
  return Repeated::OnActionInternal();
}

Routine AnimalStand_Touch::Once() {
  _isPawing = true;
  co_await _animalAnimation->OnTouch();
  _isPawing = false;
}

Routine AnimalStand_Touch::OnNeckGround() {
  while (true) {
    if (!_isPawing) _animalAnimation->DoNeck(0, 1);
    co_await NextFrame();
  }
}

Routine AnimalStand_Voice::Once() {
  // A pet without a controller stays silent, yet its counts and pauses still run.
  if (const auto body = GetNode().Get<AnimalController>()) body->VoiceFromState(Voice());
  co_return;
}

Routine AnimalAnger_Shout::Once() {
  constexpr int kMostBarks = 2;
  constexpr Spread kGapSeconds{0.1f, 0.15f};
  // The upper bound is exclusive, so `Range(1, 3)` gives one or two barks.
  for (int barks = engine::Random::Range(1, kMostBarks + 1); barks > 0; --barks) {
    co_await _animalAnimation->OnShout(false, 0);
    co_await Seconds(kGapSeconds.Draw());
    co_await NextFrame();
  }
  // Brings back the excited stand after the last bark, before the pause between counts.
  co_await PlayPose();
}

}  // namespace game
