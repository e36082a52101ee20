#pragma once

#include <memory>

#include "game/foundation/flow/waiting_behaviour.h"
#include "game/menus/shops/shopping_base_fsm.h"

namespace game {

/// Keeps a shop open for as long as its node lives. The room adds one, and destroys the node in `OnFinished`.
class Shopping : public WaitingBehaviour {
 public:
  engine::Action OnFinished;

 protected:
  virtual std::unique_ptr<ShoppingFSM> CreateFSM() = 0;

 private:
  void Start() override { _fsm = CreateFSM(); }
  void Update() override { _fsm->Update(); }
  void OnDestroy() override {
    if (_fsm) _fsm->Terminate();
  }

  std::unique_ptr<ShoppingFSM> _fsm;
};

class FoodShopping final : public Shopping {
  std::unique_ptr<ShoppingFSM> CreateFSM() override;
};

class ToyShopping final : public Shopping {
  std::unique_ptr<ShoppingFSM> CreateFSM() override;
};

class InteriorShopping final : public Shopping {
  std::unique_ptr<ShoppingFSM> CreateFSM() override;
};

}  // namespace game
