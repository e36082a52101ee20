#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/walk/camera/scenery_clearance.h"

namespace game {

class PinchInOut;
class SwipeInput;
class AnimalMoveCommon;
class WalkButton;
class WalkwayAnimalController;
class WalkwayRopeLead;

/// The walk's camera. While the pet walks it follows behind and above along the route, keeps the leash's distance,
/// turns through bends and can be turned about the pet with two held buttons; while the pet rests it glides close and
/// lets a swipe orbit and a pinch zoom. Both keep out of the park's solid scenery, as the room's camera keeps inside
/// its walls: over what is low, and drawn in before what is tall.
class WalkwayCamera final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  void SetWalkwayAnimal(engine::Ref<AnimalMoveCommon> animal);
  void StartRelativeCamera(bool first);
  void StartRestCamera();
  void SetDashCamera(bool dash);
  /// While the pet greets something beside the path, the route camera swings round behind the place `from` which it
  /// greets and draws back, so that the pet and what it greets are in the picture together, until `ReleaseSight`.
  void KeepInSight(engine::Vec3 from, engine::Vec3 sight);
  void ReleaseSight() { _keepSight = false; }

  engine::Camera* MainCamera() const { return _mainCamera.Get(); }
  /// The camera's parent, which both modes move.
  engine::Node* MainCameraTransform() const { return _cameraGroup.Get(); }
  void SetInputs(engine::Ref<SwipeInput> swipe, engine::Ref<PinchInOut> pinch, engine::Ref<WalkButton> buttons);

  float CameraHeight = 1;
  float CarmeraDistanceScale = 1;
  float DashCameraHeight = 0.3f;
  float FreeCameraSpeed = 120;
  std::string FreeCameraFocusName = "Spine2";
  engine::Vec2 FreeCameraPitchLimit{10, 45};
  engine::Vec2 FreeCameraRangeLimit{0.6f, 1.5f};
  engine::Vec3 BeginFreeCameraRotation{40, -30, 0};
  float BeginFreeCameraRange = 0.6f;

 private:
  struct Pose {
    engine::Vec3 position;
    engine::Quat rotation;
  };
  /// What the route camera carries from one frame to the next: the route point last passed, the turns of it and of
  /// the next, and the swing through a sharp corner.
  struct RouteFollow {
    const engine::Node* remembered = nullptr;
    engine::Quat current{1, 0, 0, 0}, next{1, 0, 0, 0};
    bool swinging = false;
    engine::Quat swingStart{1, 0, 0, 0};
    float swing = 0;
  };
  /// Where the rest camera stands about the pet: its pitch and heading in degrees and its distance in metres.
  struct RestOrbit {
    float pitch, yaw, range, scale;
    Pose Around(engine::Vec3 focus) const;
  };

  static Pose PoseOf(const engine::Node& node) { return {node.Position(), node.Rotation()}; }
  void Start() override;
  void StartControl(engine::Routine routine);
  void EnableGestures(bool enabled);
  engine::Routine OnSetWalkwayAnimal();
  engine::Routine OnRelativeCameraRoutine(bool first);
  engine::Routine OnRestCameraRoutine();
  /// The route's way at the pet, blended between its points.
  engine::Quat RouteDirection(RouteFollow& follow, float frame) const;
  /// Behind and above the pet along `route`, the leash's length away and `back` metres more.
  Pose RouteTarget(engine::Quat route, engine::Vec3 pet, float back) const;
  /// Turns the camera about the pet by `orbit` degrees, as far as the held buttons have taken it.
  void TurnAboutPet(float& orbit, engine::Vec3 pet, float frame);
  /// Orbits with the swipe and draws in or out with the pinch.
  void SteerRestOrbit(RestOrbit& orbit, float frame) const;
  /// `blend` of the straight way between two poses, but never nearer `focus` than `room`: where the way would brush
  /// the pet, the camera passes over it, turned down to `look` as far as it rose.
  static Pose Glide(const Pose& from, const Pose& to, float blend, engine::Vec3 focus, float room, engine::Vec3 look);
  /// The pet's part that the rest camera looks at, and that a glide keeps its distance from.
  engine::Ref<engine::Node> Focus() const;
  /// Puts the camera at `wanted`, or where it sees `look` clear of the scenery, turned from `rotation` to face `look`
  /// as far as it had to move.
  void PlaceClear(engine::Node& camera, engine::Vec3 look, engine::Vec3 wanted, engine::Quat rotation);

  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::Node> _cameraGroup;
  engine::Ref<WalkwayAnimalController> _walkwayController;
  engine::Ref<WalkwayRopeLead> _walkwayRopeLead;
  bool _initialized = false;
  engine::Ref<AnimalMoveCommon> _walkwayAnimal;
  engine::Routine _cameraControl;
  bool _isDashCamera = false;
  engine::Ref<SwipeInput> _swipeInput;
  engine::Ref<PinchInOut> _pinchInput;
  engine::Ref<WalkButton> _walkButton;
  SceneryClearance _scenery;
  bool _keepSight = false;
  engine::Quat _towardSight{1, 0, 0, 0};
  engine::Vec3 _clearing{0};  ///< How far the camera stands off its way to be clear: let go of slowly.
};

}  // namespace game
