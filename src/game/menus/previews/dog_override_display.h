#pragma once

#include "game/menus/previews/shop_override_display.h"

namespace game {

/// Shows a live pet in place of an item, through a camera that its user turns. The user moves the pet to the preview's
/// layer with `OverrideDisplay::ChangeLayer`, and gives a `ChaseAnimal`'s node as the `Chaser`.
class DogOverrideDisplay final : public ShopOverrideDisplay {
 public:
  explicit DogOverrideDisplay(engine::Ref<engine::Camera> srcCamera = {});

  /// Builds the camera's rig the first time, and ignores the names.
  void Disp3DObject(const PreviewNames& names = {}) override;
  void Terminate() override;

  /// Euler angles in degrees. Both do nothing before the rig exists.
  void AddCameraRot(engine::Vec3 angles);
  void SetCameraRot(engine::Vec3 angles);
  engine::Ref<engine::Camera> BgCamera() const { return _override ? _override->BgCamera() : nullptr; }

  engine::Ref<engine::Node> Chaser;               ///< Carries the rig.
  engine::Vec3 CameraPosition{0, 0.38f, -1.25f};  ///< Within the rig.

 private:
  engine::Ref<engine::Node> _camParent;
};

}  // namespace game
