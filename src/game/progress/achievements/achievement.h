#pragma once

#include "game/foundation/flow/fsm_host.h"
#include "game/foundation/flow/waiting_behaviour.h"

namespace game {

/// The achievement book, which also turns the points earned into owner levels. It runs by itself; whoever made it
/// destroys it in `OnFinished`.
class Achievement final : public FSMHost<WaitingBehaviour> {
 public:
  /// Set it right after adding the component.
  engine::Action OnFinished;

 private:
  std::unique_ptr<FSMBase> CreateFSM() override;
};

}  // namespace game
