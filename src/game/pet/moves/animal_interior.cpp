/*
 * Keeps a list of the enabled furniture and tells whether a point is inside the solid body of a
 * piece. A piece collects its colliders when it is first enabled, and is on the list only while
 * enabled. The query tests each body's box first and casts a ray only if the point is in the box.
 */
#include "game/pet/moves/animal_interior.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace game {

engine::ComponentList<AnimalInterior>& AnimalInterior::All() {
  static engine::ComponentList<AnimalInterior> all;
  return all;
}

void AnimalInterior::OnEnable() {
  if (!std::exchange(_isSurveyed, true)) {
    for (const auto& collider : GetNode().GetAllInChildren<engine::Collider>()) {
      // Triggers are left out because they do not block a pet.
      if (!collider->isTrigger) _bodies.push_back(collider);
    }
  }
  All().Add(*this);
}

void AnimalInterior::OnDisable() { All().Remove(*this); }

// `way` is written only when the result is true.
bool AnimalInterior::IsInsideAny(engine::Vec3 point, engine::Vec3& way) {
  constexpr float kAbove = 0.01f;
  bool isInside = false;
  All().ForEach([&](AnimalInterior& furniture) {
    for (const auto& body : furniture._bodies) {
      if (isInside || !body || !body->IsEnabled()) continue;
      const engine::Bounds bounds = body->WorldBounds();
      if (point.x < bounds.min.x || point.x > bounds.max.x || point.z < bounds.min.z || point.z > bounds.max.z ||
          point.y < bounds.min.y || point.y > bounds.max.y) {
        continue;
      }
      // With a box top of 0.9 and a seat at 0.4, a point at 0.3 is inside, while one at 0.5 is
      // not: its ray ends above the seat.
      const float top = bounds.max.y + kAbove;
      // A ray straight down meets the surface above the point only where the point is under it.
      if (!body->Raycast({{point.x, top, point.z}, -engine::kUp}, top - point.y)) continue;
      isInside = true;
      // Out through the nearest side of the box around the piece.
      const float sides[] = {point.x - bounds.min.x, bounds.max.x - point.x, point.z - bounds.min.z,
                             bounds.max.z - point.z};
      const engine::Vec3 ways[] = {-engine::kRight, engine::kRight, -engine::kForward, engine::kForward};
      // `sides` and `ways` share their order, so the index of the smallest distance picks the
      // direction.
      way = ways[std::ranges::min_element(sides) - std::begin(sides)];
    }
  });
  return isInside;
}

}  // namespace game
