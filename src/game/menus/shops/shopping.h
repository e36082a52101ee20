#pragma once

#include "game/foundation/flow/fsm_host.h"
#include "game/foundation/flow/waiting_behaviour.h"
#include "game/menus/shops/shopping_base_fsm.h"

namespace game {

/// Keeps a shop open for as long as its node lives. The room adds one, and destroys the node in `OnFinished`.
class Shopping : public FSMHost<WaitingBehaviour> {
 public:
  engine::Action OnFinished;
};

class FoodShopping final : public Shopping {
  std::unique_ptr<FSMBase> CreateFSM() override;
};

class ToyShopping final : public Shopping {
  std::unique_ptr<FSMBase> CreateFSM() override;
};

class InteriorShopping final : public Shopping {
  std::unique_ptr<FSMBase> CreateFSM() override;
};

}  // namespace game
