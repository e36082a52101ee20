#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace engine {
class Template;
}

namespace game {

/// Puts a copy of the breed's collision model on the pet's own bones, so that rays meet the body as it is posed.
class TouchCommunicationColliderUpdater final : public engine::Component {
 public:
  /// Replaces the copy. One that cannot follow the pet is left out of every ray's way.
  void SetCommunicationTarget(engine::Ref<engine::Node> pet, const engine::Template* collisionModel);

 private:
  void OnDestroy() override { engine::Destroy(_copy); }

  engine::Ref<engine::Node> _copy;
};

/// Finds where a hand's ray meets the pet. Beside the pet it meets a wall that stands there and faces the camera, so
/// that the hand keeps its distance.
class TouchCommunicationCollision final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;
  void SetCommunicationTarget(engine::Ref<engine::Node> pet);

  /// The ray leaves the camera. True when it meets the pet. The rotation's forward points into the surface; where the
  /// ray meets nothing at all, both results are left as they are.
  bool IsTouchCollider(engine::Vec3 direction, engine::Vec3& position, engine::Quat& rotation) const;

 private:
  void Start() override;
  engine::Routine FollowWithWall();
  engine::Routine FindMainCollider();

  engine::Ref<engine::Node> SupportWallCollder;
  engine::Ref<engine::Collider> _mainCollider;
  engine::Ref<engine::Collider> _wallCollider;
  engine::Routine _supportWallRoutine;
  bool _initialized = false;
  engine::Ref<engine::Node> _targetAnimal;
};

}  // namespace game
