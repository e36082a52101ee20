#pragma once

#include <array>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace game {

/// The rig that carries the camera round one pet, and keeps it inside the room.
class AnimalCameraController final : public engine::Component {
 public:
  /// Carries `camera` round `target`: makes the rig "AnimalCamera" the first time, and later starts a stopped one
  /// again. A running rig keeps its course.
  static void Follow(engine::Ref<AnimalCameraController>& rig, engine::Ref<engine::Node> target,
                     engine::Ref<engine::Camera> camera);

  /// Right after the component is added.
  void Init(engine::Ref<engine::Node> target, engine::Ref<engine::Camera> camera);
  /// Gives the camera back and stops. `Restart` takes it again, and does nothing to a running rig.
  void Terminate();
  void Restart(engine::Ref<engine::Node> target, engine::Ref<engine::Camera> camera);
  void ReTarget(engine::Ref<engine::Node> target);

  /// While paused the rig still follows the pet, but leaves the camera's own pose alone.
  void PauseUpdate() { _pauseUpdate = true; }
  void ResumeUpdate() { _pauseUpdate = false; }
  /// It then turns slowly by itself.
  void SetAutoMode(bool on) { _autoMode = on; }
  /// How much nearer the camera comes, before scaling.
  float TrackValue() const { return _trackValue; }
  void SetTrackValue(float value);

  /// The turn buttons that are held: one way, and the other.
  std::array<bool, 2> CameraRotateCtrl{};
  /// The turn that this frame's drag asks for: yaw and pitch.
  engine::Vec2 CameraRotateDelta;
  bool isTarget = false;

 private:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void TakeCamera();
  void FaceTarget();
  void UpdateCameraTrans();

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Node> _target;
  engine::Ref<engine::Node> _camParent;
  engine::Vec3 _cameraEuler;
  float _distanceScale = 1;
  float _trackValue = 0;
  bool _pauseUpdate = false;
  bool _autoMode = false;
};

}  // namespace game
