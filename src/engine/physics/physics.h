#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layer.h"

namespace engine {

enum class Triggers { Hit, Ignore };

/// The world of colliders and bodies as a whole.
class Physics {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  /// The nearest hit, with every collider where it is now.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kEndless,
                                           LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);

  /// For the frame loop: moves the bodies, then sends the notices.
  static void Step(float seconds);
};

}  // namespace engine
