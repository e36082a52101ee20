#pragma once

#include "engine/scene/node.h"

namespace game {

/// Marks a pet's collider as one that the camera can be inside.
class CameraColliderTarget final : public engine::Component {
 public:
  void SetAlpha(float alpha) const;
};

/// Fades the pet while the camera is inside it, so that the player never sees the inside of the mesh.
class CameraCollider final : public engine::Component {
 public:
  static constexpr char kBundle[] = "camera_collider";
  static constexpr char kAsset[] = "CameraCollider";

  /// The camera to ride on.
  void SetParent(engine::Ref<engine::Node> parent) { _parent = parent; }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Update() override;

  engine::Ref<engine::Node> _parent;
};

}  // namespace game
