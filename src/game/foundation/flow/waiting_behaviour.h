#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

/// The base of controllers that wait for animations. Each wait ends by calling its action, unless this component's
/// node is destroyed or deactivated first, or the animator is gone. In a routine, `co_await` the waits of
/// animator_waits.h instead.
class WaitingBehaviour : public engine::Component {
 public:
  void WaitForAnim(engine::Ref<engine::Animator> animator, int layer, engine::Action action);
  void WaitForDesignatedAnim(engine::Ref<engine::Animator> animator, int layer, std::string state,
                             engine::Action action);
  void WaitForInFoopAnim(engine::Ref<engine::Animator> animator, int layer, engine::Action action);
  /// Inside the call for a count of 0 or less.
  void WaitForFrame(int count, engine::Action action);
  /// The scene's bundle must be open.
  void LoadAdditiveSceneAsync(std::string scene, engine::Action action);

  /// For the caller to start.
  static engine::Routine WaitForTimeAction(float seconds, engine::Action action);
};

/// A wait on a node of its own, which lasts as long as the open scene.
class Waiter final : public WaitingBehaviour {
 public:
  static constexpr int WAIT_FRAME = 10;

  static void Wait(engine::Action action) { Wait(WAIT_FRAME, std::move(action)); }
  static void Wait(int frames, engine::Action action);
};

/// Calls `OnWaited` some seconds after its start, then destroys its node.
class WaitBehaviour final : public engine::Component {
 public:
  float WaitSec = 0;
  engine::Action OnWaited;

 private:
  void Start() override { StartRoutine(WaitRoutine()); }
  engine::Routine WaitRoutine();
};

}  // namespace game
