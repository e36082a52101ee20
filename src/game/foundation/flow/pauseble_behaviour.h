#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"

namespace game {

/// Freezes its node's tree on `GAME_Pause`, and brings it back as it was.
class PausebleBehaviour final : public engine::Component {
 public:
  void OnPause();
  void OnResume();

 private:
  struct PausedBody {
    engine::Ref<engine::RigidBody> body;
    engine::Vec3 velocity;
    engine::Vec3 angularVelocity;
  };

  void Start() override;
  void GamePauseEvent(bool pause) { pause ? OnPause() : OnResume(); }

  std::vector<engine::Ref<engine::Component>> _pauseBehavs;
  std::vector<PausedBody> _bodies;
};

}  // namespace game
