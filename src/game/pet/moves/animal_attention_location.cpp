/*
 * Keeps the pet's neck on a node and adds a turn of the body when the node is too far to the side.
 */
#include "game/pet/moves/animal_attention_location.h"

namespace game {

void AnimalAttentionLocation::SetAttentionLocation(engine::Ref<engine::Node> attention) {
  if (attention == _attentionLocation) return;
  _attentionLocation = attention;
  StartMoveRoutine(OnAttentionLocation());
}

engine::Routine AnimalAttentionLocation::OnAttentionLocation() {
  constexpr float kNeckReachDegrees = 45;
  co_await UntilStarted();
  StartNeckToLocation(_attentionLocation);
  co_await _animalAnimation->OnIdle();
  while (_attentionLocation) {
    // Cancels the turn just set when the neck suffices: at 30 degrees the body stays, at 60 it
    // turns.
    if (SteerToward(_attentionLocation->Position()).angle <= kNeckReachDegrees) _targetDirection = 0;
    co_await engine::NextFrame();
  }
  _targetDirection = 0;
}

}  // namespace game
