/*
 * Drives a pet's free behaviour by watching an appeal object when attentive and otherwise idling
 * in the standing stance.
 */
#include "game/pet/mind/animal_think_ar.h"

#include "engine/scene/node.h"
#include "game/pet/body/animal_utils.h"
#include "game/pet/mind/free_action_tables.h"

namespace game {

using engine::Routine;

engine::Ref<engine::Node> AnimalThinkAR::AppealObject() {
  // Looked up on first use, and again if the object has since gone.
  if (!_appealObject) _appealObject = AnimalUtils::GetFreeActionAppealObject();
  return _appealObject;
}

Routine AnimalThinkAR::OnAttentionAction() { co_await Watch(Bind(&AnimalThinkAR::AppealObject)); }

Routine AnimalThinkAR::OnPeripheralAction() {
  while (true) {
    if (!IsCalled()) co_await OnIdle();
    // Gives up the frame even while the pet is called, or the loop would never yield.
    co_await engine::NextFrame();
  }
}

Routine AnimalThinkAR::OnIdle() {
  _currentStance = StanceType::Stand;
  return RunStanceMove([this](StanceNotify notify) {
    AnimalThinkStand::ChangeStandThinkAnimal(&GetNode(), AnimalThinkStand::ThinkState::Stand_Idle, 1, 1, notify);
  });
}

}  // namespace game
