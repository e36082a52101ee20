/*
 * Reuses the shop preview's parent node and picture camera for a pet that already exists, hanging
 * the camera on a node that can be turned by hand. Init must come before Disp3DObject, which does
 * nothing without the parent node.
 */
#include "game/menus/previews/dog_override_display.h"

namespace game {

DogOverrideDisplay::DogOverrideDisplay(engine::Ref<engine::Camera> srcCamera) : ShopOverrideDisplay(srcCamera) {
  SetRotSpeed(0);
}

void DogOverrideDisplay::Disp3DObject(const PreviewNames&) {
  constexpr float kPitch = 10;
  // Activate returns true just once, so later calls leave the rig and its angles as they are.
  if (!_objParent || !_override->Activate()) return;
  _camParent = engine::Node::Create("CameraParent", Chaser ? Chaser.Get() : _objParent.Get());
  engine::Node& camera = BgCamera()->GetNode();
  camera.SetParent(_camParent.Get());
  camera.SetLocalPose(CameraPosition, engine::Euler(kPitch, 0, 0), engine::Vec3(1));
}

void DogOverrideDisplay::Terminate() {
  engine::Destroy(_camParent);
  ShopOverrideDisplay::Terminate();
}

void DogOverrideDisplay::AddCameraRot(engine::Vec3 angles) {
  if (_camParent) SetCameraRot(_camParent->EulerAngles() + angles);
}

void DogOverrideDisplay::SetCameraRot(engine::Vec3 angles) {
  if (_camParent) _camParent->SetRotation(engine::Euler(angles));
}

}  // namespace game
