#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Lets the simulation move its node, about that node's origin. Every field, and the node's pose, may be changed at
/// any time.
class RigidBody final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// A sleeping body stays where it is, and has no speed, until it is woken.
  void Sleep();
  void WakeUp() { _sleeping = false; }
  bool IsSleeping() const { return _sleeping; }

  float mass = 1;
  /// Each step multiplies the velocity by 1 - drag x its seconds.
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  /// Moved only by its node; it pushes others, and nothing pushes it.
  bool isKinematic = false;
  bool freezeRotation = false;
  /// Keeps a small, fast body from passing through things between two steps, if it is one collider about its origin.
  bool continuous = false;

  Vec3 velocity;
  Vec3 angularVelocity;  ///< Radians a second.

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool _sleeping = false;
};

}  // namespace engine
