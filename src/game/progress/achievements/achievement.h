#pragma once

#include <memory>

#include "game/foundation/flow/waiting_behaviour.h"

namespace game {

class AchievementFSM;

/// The achievement book, which also turns the points earned into owner levels. It runs by itself; whoever made it
/// destroys it in `OnFinished`.
class Achievement final : public WaitingBehaviour {
 public:
  /// Set it right after adding the component.
  engine::Action OnFinished;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  std::shared_ptr<AchievementFSM> _fsm;
};

}  // namespace game
