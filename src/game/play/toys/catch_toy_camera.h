#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

/// Where a ray met the room's walls.
struct RoomHit {
  engine::Vec3 point;
  engine::Vec3 normal;
  float distance = 0;
};

/// Moves the main camera during toy and disc play, one view at a time, and never itself: its own pose gives the
/// views' eye height and pitch. The throw view is where every glide back returns to.
///
/// The room's walls bound the views: the colliders below `CameraColliders` on the component's own layer.
class CatchToyCamera : public engine::Component {
 public:
  using PoseNotify = engine::Callback<void(engine::Vec3, engine::Quat)>;

  /// The room's footprint, in which the wall view accepts a hit.
  static constexpr float kRoomHalfWidth = 2.501f, kRoomHalfDepth = 3.501f;

  void Declare(engine::Fields& fields) override;
  /// Refuses a wall that lies wholly outside the room's footprint, where the wall view never looks for it.
  engine::Result<> Validate() const override;

  engine::Ref<engine::Node> CameraColliders;
  /// Whose pose gives the eye height and the pitch; the component's own node when none, which the room colliders
  /// then share.
  engine::Ref<engine::Node> Eye;
  float CameraRollSpeed = 30;  ///< Degrees a second.
  float CameraRollLimit = 45;  ///< Degrees either side, outside reset-location mode.
  engine::Vec3 FocusAnimalOffset{0, 0.5f, 1};
  float FocusAnimalHeight = 0.3f;
  float FocusCameraRollSpeed = 120;
  engine::Vec2 FocusAnimalRange{1, 2};
  engine::Vec3 ReceiveAnimalOffset{0, 0.5f, 1};
  float ReceiveAnimalHeight = 0.3f;

  engine::Action OnStartFocusAnimalCamera;
  engine::Action OnEndFocusAnimalCamera;

  /// Puts the camera against the wall behind it. `fixed` tells where it is going first; without a wall it stays.
  virtual void StartReadyToyThrow(PoseNotify fixed, engine::Action finished);
  void StartToyThrowCamera(engine::Action ready);
  void StopToyThrowCamera() { StopCurrentCameraRoutine(); }
  /// One step of turning the throw direction toward the target; `set` moves the camera too.
  engine::Quat FocusThrowDirectionForTarget(engine::Ref<engine::Node> target, bool set);
  engine::Quat GetThrowRotation() const { return engine::Euler(_throwDirection); }
  void StartReceiveToyCamera(engine::Ref<engine::Node> pet, engine::Action finished);
  void StartReverseToyCamera();
  void StartReverseToyCamera(engine::Quat rotation);
  /// Jumps to the throw view.
  void ReverseCamera();
  void StartFocusToyCamera(engine::Ref<engine::Node> toy);
  void StartFocusAnimalCamera(engine::Ref<engine::Node> pet);
  void ResetThrowLocation(engine::Ref<engine::Node> target, engine::Vec3 offset, PoseNotify setting, bool collect);
  void SetReverseFoulLocation(engine::Vec3 position);
  void SetResetLocationMode(bool on) { _isResetLocationMode = on; }
  const std::vector<engine::Ref<engine::Collider>>& GetRoomColliders();
  void StopCurrentCameraRoutine();

  /// The turn buttons: left held, right held.
  void SetTurnLeft(bool held) { _camRotCtrl.first = held; }
  void SetTurnRight(bool held) { _camRotCtrl.second = held; }
  void ClearFocusAnimalCamera() { _isFocusAnimalCamera = false; }
  float ThrowDirection() const { return _throwDirection.y; }

 protected:
  void Start() override;
  /// -1 left, 1 right, 0 for none or both.
  float TurnInput() const;
  engine::Quat ComposeThrowRotation() const;
  /// Wraps, and clamps unless in reset-location mode.
  void AddThrowDirection(float degrees);
  void TakeInitialPose();
  void StartView(engine::Routine routine);
  /// Nearest hit of the room colliders.
  std::optional<RoomHit> CastRoom(engine::Vec3 origin, engine::Vec3 direction, float length, bool footprintOnly);
  engine::Node* MainCamera() const;
  /// Whether the focus-animal view announces its arrival at this pet: a disc catcher whose disc flies middle or long.
  /// No room toy does.
  virtual bool AnnouncesFocusOn(const engine::Node&) const { return false; }

  engine::Routine WallRoutine(PoseNotify fixed, engine::Action finished);
  engine::Routine ThrowDirectionRoutine(engine::Action ready);
  engine::Routine GlideBackRoutine(bool clearWhenDone);
  engine::Routine FollowRoutine(engine::Ref<engine::Node> toy);
  engine::Routine ReceiveRoutine(engine::Ref<engine::Node> pet, engine::Action finished);
  engine::Routine FocusAnimalRoutine(engine::Ref<engine::Node> pet);
  /// Glides to the new throw location and keeps looking at the catcher there, wherever it runs, for 10 s.
  engine::Routine ResetLocationRoutine(engine::Ref<engine::Node> target, engine::Vec3 position);

  bool _initialized = false;
  engine::Vec3 _initPosition;
  engine::Quat _initRotation{1, 0, 0, 0};
  engine::Quat _baseRotation{1, 0, 0, 0};
  engine::Routine _cameraRoutine;
  engine::Vec3 _throwDirection;
  engine::Vec3 _reverseCameraPosition;
  engine::Quat _reverseCameraRotation{1, 0, 0, 0};
  bool _isResetLocationMode = false;
  std::vector<engine::Ref<engine::Collider>> _roomColliders;
  bool _roomCollidersCollected = false;
  bool _isFocusAnimalCamera = false;
  struct ResetTransform {
    bool valid = false;
    engine::Vec3 position;
    engine::Quat rotation{1, 0, 0, 0};
  } _resetTransform;
  std::pair<bool, bool> _camRotCtrl;
};

}  // namespace game
