#pragma once

#include <memory>

#include "game/foundation/flow/waiting_behaviour.h"

namespace game {

class LoginBonusFSM;

/// The day's letter and the gifts that come with it. It runs by itself; whoever made it destroys it in `OnFinished`.
class LoginBonus final : public WaitingBehaviour {
 public:
  // Set both right after adding the component.
  int LoginDate = 0;  ///< The first day is 1.
  engine::Action OnFinished;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  std::shared_ptr<LoginBonusFSM> _fsm;
};

}  // namespace game
