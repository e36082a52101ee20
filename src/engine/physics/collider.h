#pragma once

#include <limits>
#include <optional>

#include "engine/physics/volume.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// One solid touching another.
struct Collision {
  Collider& other;
  Vec3 point;
  Vec3 normal;            ///< Away from `other`.
  Vec3 relativeVelocity;  ///< Of `other`, just before the step.
};

inline constexpr float kEndless = std::numeric_limits<float>::max();

/// A shape that rays hit and bodies bump into. It belongs to the nearest `RigidBody` on or above its node. A trigger
/// stops nothing, and is noticed only when it or what it overlaps has a body. Notices go to the components of both
/// colliders' nodes and of their bodies' nodes; none comes for a collider that has been destroyed or disabled.
class Collider : public Component {
 public:
  void Declare(Fields& fields) override;

  virtual Volume WorldVolume() const = 0;
  Bounds WorldBounds() const { return WorldVolume().WorldBounds(); }
  /// Against this collider alone, where it is now.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kEndless);
  Ref<RigidBody> AttachedBody() const;

  /// False for one that only rays can meet.
  virtual bool MakesContacts() const { return true; }

  bool isTrigger = false;
  /// Two that touch use the mean of their values.
  float friction = 0.6f;
  float bounciness = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider final : public Collider {
 public:
  void Declare(Fields& fields) override;
  Volume WorldVolume() const override;

  Vec3 center;
  Vec3 size{1};
};

class SphereCollider final : public Collider {
 public:
  void Declare(Fields& fields) override;
  Volume WorldVolume() const override;

  Vec3 center;
  float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
 public:
  enum class Axis { X, Y, Z };

  void Declare(Fields& fields) override;
  Volume WorldVolume() const override;

  Vec3 center;
  float radius = 0.5f;
  float height = 2;  ///< Caps included.
  Axis direction = Axis::Y;
};

/// The mesh of the first renderer on or below its node, shown or not. A skinned one is met as it is posed at that
/// moment, and only by rays. A moving body needs a convex one.
class MeshCollider final : public Collider {
 public:
  void Declare(Fields& fields) override;
  Volume WorldVolume() const override;
  bool MakesContacts() const override;

  bool convex = false;
};

}  // namespace engine
