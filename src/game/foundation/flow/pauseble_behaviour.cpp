/*
 * Switches off the enabled components below a node and puts its moving bodies to sleep, keeping
 * lists of both so that resuming touches just what the pause changed.
 */
#include "game/foundation/flow/pauseble_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "game/foundation/flow/event_notifier.h"

namespace game {

ENGINE_COMPONENT(PausebleBehaviour);

void PausebleBehaviour::Start() {
  EventNotifier::AddListener(Event::GAME_Pause, Bind(&PausebleBehaviour::GamePauseEvent));
}

void PausebleBehaviour::OnPause() {
  if (!_pauseBehavs.empty()) return;
  for (const auto& component : GetNode().GetAllInChildren<engine::Component>()) {
    // What is paused stays visible and solid.
    if (!component || component.As<engine::Renderer>() || component.As<engine::Collider>()) continue;
    if (const auto body = component.As<engine::RigidBody>()) {
      // The velocities are read before `Sleep`, and a body already asleep is left out, so that
      // resuming does not wake it.
      if (!body->IsSleeping()) _bodies.push_back({body, body->velocity, body->angularVelocity});
      body->Sleep();
    } else if (component->IsEnabled()) {
      _pauseBehavs.push_back(component);
      component->SetEnabled(false);
    }
  }
}

void PausebleBehaviour::OnResume() {
  // The exchange empties the list first, so a resume without a pause does nothing and the next
  // pause records afresh.
  for (const auto& component : std::exchange(_pauseBehavs, {})) {
    if (component) component->SetEnabled(true);
  }
  for (const auto& [body, velocity, angularVelocity] : std::exchange(_bodies, {})) {
    if (!body) continue;
    body->WakeUp();
    body->velocity = velocity;
    body->angularVelocity = angularVelocity;
  }
}

}  // namespace game
