#pragma once

#include "game/pet/mind/animal_think_base.h"

namespace game {

/// A reduced mind for a pet shown over the camera's picture. It does nothing until it is called or sent away; a call
/// earns one look, and its free time is standing still.
class AnimalThinkAR final : public AnimalThinkBase {
 public:
  void StartThink(bool) override {}

 private:
  engine::Routine OnAttentionAction() override;
  engine::Routine OnPeripheralAction() override;
  engine::Routine OnIdle();
  /// What the pet looks at when it is called: the main camera at its first call.
  engine::Ref<engine::Node> AppealObject();

  engine::Ref<engine::Node> _appealObject;
};

}  // namespace game
