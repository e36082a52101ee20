#pragma once

#include "game/foundation/flow/fsm_host.h"
#include "game/foundation/flow/waiting_behaviour.h"

namespace game {

/// The day's letter and the gifts that come with it. It runs by itself; whoever made it destroys it in `OnFinished`.
class LoginBonus final : public FSMHost<WaitingBehaviour> {
 public:
  // Set both right after adding the component.
  int LoginDate = 0;  ///< The first day is 1.
  engine::Action OnFinished;

 private:
  std::unique_ptr<FSMBase> CreateFSM() override;
};

}  // namespace game
