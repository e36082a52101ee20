#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace game {

/// Takes the main camera over for feather play. It hangs the camera under a rig ("Camera Parent"), finds where the
/// camera may start on the allowed floor, follows the cat as it walks up, and then holds the camera in front of it,
/// looking back at it, in one of three stances, still while the cat and the tempt only stir. The wand hangs from the
/// rig, so view and wand move together.
///
/// Stance positions are metres in the cat's mirrored frame (turned to face it), times the cat's size.
class CatToyFeatherCamera final : public engine::Component {
 public:
  enum class CameraStance { STANCE_STANDBY, STANCE_TEMPT, STANCE_AVOIDANCE };

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  engine::Vec3 StandbyPosition{0, 0.25f, -0.6f};  ///< Its |z| is also how near the cat comes.
  engine::Vec3 StandbyRotation{6, 0, 0};
  engine::Vec3 TemptPosition{0, 0.2f, -0.39f};  ///< At tempt 0; it closes in on `AvoidancePosition` at 100.
  engine::Vec3 TemptRotation;
  engine::Vec3 AvoidancePosition{0, 0.2f, -0.36f};
  engine::Vec3 AvoidanceRotation;
  /// The floor where the camera may stand; on only while the start is looked for.
  engine::Ref<engine::Collider> CameraEnableField;
  engine::Vec3 CameraPositionOffset;  ///< The camera's place under the rig.

  void Initialize();
  void SetFeatherAnimal(engine::Ref<engine::Node> pet) { _targetAnimal = pet; }
  /// Where the camera starts, on the allowed floor; the camera then follows the cat there.
  engine::Vec3 StartApproachCamera();
  engine::Vec3 GetStartCameraPosition(float range) const;
  float GetStandbyRange() const { return std::abs(StandbyPosition.z); }
  void StartFeatherCamera();
  void ChangeCameraStanceStandby() { _nextStance = CameraStance::STANCE_STANDBY; }
  void ChangeCameraStanceTempt() { _nextStance = CameraStance::STANCE_TEMPT; }
  void ChangeCameraStanceAvoidance() { _nextStance = CameraStance::STANCE_AVOIDANCE; }
  void SetTemptValue(float value) { _temptValue = std::clamp(value, 0.0f, 100.0f); }
  const engine::Ref<engine::Node>& MainCameraParent() const { return _mainCameraParent; }
  CameraStance Stance() const { return _cameraStance; }

 private:
  void LateUpdate() override;
  void OnDestroy() override;

  engine::Routine OnApproachCamera(engine::Vec3 target);
  engine::Routine OnFeatherCamera();
  float PetScale() const;

  engine::Ref<engine::Node> _targetAnimal;
  CameraStance _cameraStance = CameraStance::STANCE_STANDBY;
  CameraStance _nextStance = CameraStance::STANCE_STANDBY;
  float _temptValue = 0;
  engine::Routine _apporoachCamera;
  engine::Routine _featherCamera;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::Node> _mainCameraParent;
};

}  // namespace game
