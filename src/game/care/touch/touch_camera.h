#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "game/care/touch/stance_pattern.h"

namespace game {

/// Drives the main camera while a pet is touched: it comes down to meet the pet, frames each stance, and circles the
/// pet while a button is held.
class TouchCommunicationCamera final : public engine::Component {
 public:
  /// Lengths are metres for a pet of size 1.
  struct StanceSetting {
    void Declare(engine::Fields& fields);

    engine::Vec3 CameraRotation;             ///< Degrees added to the orbit.
    engine::Vec3 CameraOffset{0, 0.25f, 0};  ///< What it looks at, from the framed bone in the pet's facing.
    float CameraRange = 0.6f;
  };

  void Declare(engine::Fields& fields) override;
  void SetCommunicationTarget(engine::Ref<engine::Node> pet);

  /// Sets off for a free spot at least `range` from the pet, and tells where that is.
  engine::Vec3 StartApproachCamera(StancePattern stance, float range);
  float GetCameraRelativeRange(StancePattern stance) const { return Setting(stance).CameraRange * GetTargetScale(); }
  float GetCameraRelativeRange() const { return _relativeRange; }

  void SetCameraSettings(StancePattern stance);
  /// Blends to the stance's view. Unless `finish` is set, it follows the framed bone until `EndChangeCameraSettings`.
  void StartChangeCameraSettings(StancePattern stance, bool finish);
  void StartResetCameraSettings();
  void EndChangeCameraSettings() { _finishedChangeCamera = true; }
  bool IsChangingCamera() const { return _changingCameraRoutine.IsRunning(); }

  /// Turns the orbit to the pet's front.
  void ResetRotationHorizontal();
  /// The orbit takes over from the heading that the camera has.
  void SetCameraActivate(bool active, bool freeRotation);

  bool FreeCameraLeftRotate = false;
  bool FreeCameraRightRotate = false;

 private:
  const StanceSetting& Setting(StancePattern stance) const { return StanceSettings[static_cast<int>(stance)]; }
  float GetTargetScale() const { return _targetTransform ? _targetTransform->WorldScale().x : 1; }
  engine::Quat OrbitRotation() const;

  engine::Vec3 GetStartCameraPosition(float range) const;
  /// Fans rays out from `origin` to the field's edge, and takes the hit nearest to the pet that leaves it `range`.
  std::optional<engine::Vec3> SweepForSpot(engine::Vec3 origin, float heading, engine::Vec3 way, float range) const;
  engine::Routine OnApproachCamera(StancePattern stance, engine::Vec3 spot, float range);
  engine::Routine OnChangeCameraSettings();
  engine::Routine FreeCameraRotate();

  std::array<StanceSetting, kStanceCount> StanceSettings;
  std::string TargetTransformName;  ///< The framed bone; the pet itself when it has none of that name.
  float ChangingTime = 0.5f;
  float CameraRollSpeed = 60;                       ///< Degrees a second.
  engine::Ref<engine::Collider> CameraEnableField;  ///< The floor over which the camera may stand.

  engine::Ref<engine::Node> _targetAnimal;
  engine::Ref<engine::Node> _targetTransform;
  engine::Vec3 _relativeRotation;
  engine::Vec3 _relativeOffset;
  float _relativeRange = 0;
  engine::Vec3 _targetLastPosition;  ///< Of the framed bone, from the pet, when the last blend ended.
  engine::Quat _targetLastRotation;
  float _freeRotationHorizontal = 0;
  engine::Routine _changingCameraRoutine;
  engine::Routine _updateFreeCameraRoutine;
  bool _finishedChangeCamera = false;
  bool _activeCamera = false;
  bool _freeRotateCamera = false;
};

}  // namespace game
