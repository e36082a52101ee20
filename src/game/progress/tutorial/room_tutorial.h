#pragma once

#include <string>

#include "game/foundation/flow/fsm_host.h"

namespace game {

/// Welcomes the first pet home: two sequences of balloons, and between them a moment to watch it look around.
class RoomTutorial final : public FSMHost<> {
 public:
  // Set both right after adding the component.
  std::string AnimalName;
  engine::Action OnFinished;

 private:
  std::unique_ptr<FSMBase> CreateFSM() override;
};

/// Leads the player to the first stroke. Each balloon that is left goes out as `Tutorial_FirstTouch`, which the main
/// menu follows.
class FirstTouchTutorial final : public engine::Component {
 public:
  void Init(engine::Action onFinished) { _onFinished = std::move(onFinished); }

 private:
  void Start() override;
  void OnDestroy() override;

  engine::Action _onFinished;
  engine::Ref<engine::Node> _obj;
};

}  // namespace game
