#pragma once

#include <span>

#include "engine/physics/collider.h"

namespace engine {

/// Two colliders that touch, as `a` sees it.
struct Contact {
  Contact Mirrored() const { return {b, a, isTrigger, point, -normal, -relativeVelocity}; }
  bool IsSamePair(const Contact& other) const {
    return isTrigger == other.isTrigger && ((a == other.a && b == other.b) || (a == other.b && b == other.a));
  }

  Ref<Collider> a;
  Ref<Collider> b;
  bool isTrigger = false;
  Vec3 point;
  Vec3 normal;
  Vec3 relativeVelocity;
};

/// The enabled colliders and bodies, and the solver behind them. For the physics layer itself.
class Simulation {
 public:
  static Simulation& Get();

  virtual void Add(Collider& collider) = 0;
  virtual void Remove(Collider& collider) = 0;
  virtual void Add(RigidBody& body) = 0;
  virtual void Remove(RigidBody& body) = 0;
  virtual std::span<Collider* const> Colliders() const = 0;

  /// Gives all that touched during the step, valid until the next.
  virtual std::span<const Contact> Step(float seconds) = 0;

 protected:
  ~Simulation() = default;
};

}  // namespace engine
