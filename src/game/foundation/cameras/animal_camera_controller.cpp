/*
 * Makes the camera a child of a rig node that sits on the target, so turning the rig swings the
 * camera round it. `Update` turns input into angles and places the rig, and `LateUpdate` then
 * holds the camera inside the room and corrects the yaw if a wall stopped it. `Terminate` returns
 * the camera to its former parent and disables the rig, which `Restart` can wake again.
 */
#include "game/foundation/cameras/animal_camera_controller.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kLowestPitch = -8;
constexpr float kHighestPitch = 20;
constexpr Vec3 kOffset{0, 0.15f, -0.8f};
/// How strongly a pet's size pushes the camera out.
constexpr float kDistanceFactor = 3;
/// Degrees a second, for an input of 1.
constexpr float kRotSpeed = 100;
// Times `kRotSpeed`, this makes 5 degrees a second.
constexpr float kAutoRotInput = 0.05f;
// Added to the offset's depth of -0.8, the track range puts the camera between 0.9 and 0.4 behind
// the rig's centre, before scaling.
constexpr float kFarthestTrack = -0.1f;
constexpr float kNearestTrack = 0.4f;

// The room's box.
constexpr Vec2 kLowestXZ{-2.5f, -5};
constexpr Vec2 kHighestXZ{4, 5};
constexpr float kLimitUpper = 1.7f;

}  // namespace

ENGINE_COMPONENT(AnimalCameraController);

void AnimalCameraController::Follow(engine::Ref<AnimalCameraController>& rig, engine::Ref<engine::Node> target,
                                    engine::Ref<engine::Camera> camera) {
  if (rig) return rig->Restart(target, camera);
  rig = engine::Node::Create("AnimalCamera").Add<AnimalCameraController>();
  rig->Init(target, camera);
}

void AnimalCameraController::Init(engine::Ref<engine::Node> target, engine::Ref<engine::Camera> camera) {
  _target = target;
  _camera = camera;
  isTarget = true;
  _autoMode = false;
}

void AnimalCameraController::Start() {
  // A camera that already hangs under the rig is not recorded, or `Terminate` would hand it back
  // to the rig itself.
  if (_camera && _camera->GetNode().Parent() != &GetNode()) _camParent = _camera->GetNode().Parent();
  TakeCamera();
}

void AnimalCameraController::Terminate() {
  if (_camera) _camera->GetNode().SetParent(_camParent.Get());
  SetEnabled(false);
  _pauseUpdate = false;
}

void AnimalCameraController::Restart(engine::Ref<engine::Node> target, engine::Ref<engine::Camera> camera) {
  if (IsEnabled()) return;
  SetEnabled(true);
  _pauseUpdate = false;
  isTarget = true;
  _target = target;
  _camera = camera;
  TakeCamera();
}

void AnimalCameraController::ReTarget(engine::Ref<engine::Node> target) {
  _target = target;
  isTarget = true;
  FaceTarget();
}

void AnimalCameraController::SetTrackValue(float value) {
  _trackValue = std::clamp(value, kFarthestTrack, kNearestTrack);
}

void AnimalCameraController::TakeCamera() {
  if (_camera) _camera->GetNode().SetParent(&GetNode());
  FaceTarget();
}

void AnimalCameraController::FaceTarget() {
  if (!_target || !_camera) return;
  // A pet scaled to 0.5 gives (1.5 - 1) * 0.5 + 1 = 1.25, and one at full scale gives 2, so the
  // distance grows more slowly than the size.
  _distanceScale = (_target->LocalScale().x * kDistanceFactor - 1) * 0.5f + 1;
  // The rig looks against the pet's forward direction, which puts the camera in front of its face,
  // at the steepest pitch.
  _cameraEuler = {kHighestPitch, engine::EulerAngles(engine::LookRotation(-engine::Flat(_target->Forward()))).y, 0};
  UpdateCameraTrans();
  _camera->GetNode().SetRotation({});
}

void AnimalCameraController::UpdateCameraTrans() {
  // Once the target is gone this stays false, and the rig stands still until the flag is set
  // again, as `ReTarget` and `Restart` do.
  isTarget = isTarget && _target;
  if (!isTarget) return;
  GetNode().SetRotation(engine::Euler(_cameraEuler));
  GetNode().SetPosition(_target->Position());
  if (_pauseUpdate || !_camera) return;
  _camera->GetNode().SetLocalPosition((kOffset + engine::kForward * _trackValue) * _distanceScale);
}

void AnimalCameraController::Update() {
  // Holding both buttons gives 1 - 1 = 0, so they cancel out.
  const Vec2 buttons(static_cast<int>(CameraRotateCtrl[1]) - static_cast<int>(CameraRotateCtrl[0]), 0);
  const Vec2 turn =
      (_autoMode ? Vec2(kAutoRotInput, 0) : CameraRotateDelta + buttons) * kRotSpeed * engine::Time::Delta();
  _cameraEuler.y -= turn.x;
  _cameraEuler.x = std::clamp(_cameraEuler.x + turn.y, kLowestPitch, kHighestPitch);
  UpdateCameraTrans();
}

void AnimalCameraController::LateUpdate() {
  if (!_camera) return;
  engine::Node& camera = _camera->GetNode();
  const Vec3 free = camera.Position();
  // The second component is the room's z. A camera at x = 4.5 is held at 4.
  const Vec2 held = glm::clamp(Vec2(free.x, free.z), kLowestXZ, kHighestXZ);
  if (!_pauseUpdate) {
    camera.SetPosition({held.x, std::min(free.y, kLimitUpper), held.y});
    camera.SetLocalRotation({});
  }
  if (held != Vec2(free.x, free.z) && _target) {
    const Vec3 pet = _target->Position();
    // The yaw is taken anew from the held position towards the pet, so the next frame starts from
    // where the camera really is and does not push on into the wall. The height limit alone does
    // not cause this.
    _cameraEuler.y = std::atan2(pet.x - held.x, pet.z - held.y) * engine::kRadToDeg;
  }
}

}  // namespace game
