/*
 * Finds ray hits by trying the registered colliders one by one, and passes each step's contacts
 * from the simulation to the notices.
 */
#include "engine/physics/physics.h"

#include "engine/physics/contact_notices.h"
#include "engine/physics/simulation.h"
#include "engine/scene/node.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : Simulation::Get().Colliders()) {
    if (!layers.Contains(collider->GetNode().GetLayer())) continue;
    if (collider->isTrigger && triggers == Triggers::Ignore) continue;
    const auto hit = collider->Raycast(ray, maxDistance);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
  return nearest;
}

void Physics::Step(float seconds) {
  static ContactNotices notices;
  // No time passes while the game is paused, and skipping the step keeps touching pairs from being
  // told that they parted.
  if (seconds > 0) notices.Send(Simulation::Get().Step(seconds));
}

}  // namespace engine
