#pragma once

#include <array>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/foundation/widgets/gestures.h"

namespace game {

class AnimalDataAccessor;

/// How a screen frames each breed. The lists are in the order of `DogType`; cats use the first three.
struct RotationCameraParameter {
  template <class T>
  using ByBreed = std::array<T, 6>;

  RotationCameraParameter();
  void Declare(engine::Fields& fields);

  /// The rig's place beside the pet, and its pitch, yaw and roll.
  ByBreed<engine::Vec3> RelativePos, PreviewPos;
  ByBreed<engine::Vec3> RelativeRot, PreviewRot;
  float MoveSpeed = 2;  ///< Glides a second.
  engine::Vec2 RotateSpeed{20, 20};
  ByBreed<engine::Vec2> RotXLimit;
  ByBreed<float> Distance;  ///< The camera's z in the rig, so negative.
  ByBreed<engine::Vec2> DistanceLimit;
};

/// The close-up rig of the screens that show one pet large. It turns with a drag and zooms with a pinch.
class OffsetRotationCamera final : public engine::Component {
 public:
  /// Takes the main camera, and the drag area and pinch reader of `input`, which may be empty.
  void Init(engine::Ref<engine::Node> input);
  /// Gives the camera back and destroys the rig.
  void Terminate();

  void SetParameter(const RotationCameraParameter& parameter, const AnimalDataAccessor& animal);
  void SetTarget(engine::Ref<engine::Node> pet) { _target = pet; }
  /// Jumps to a framing, or glides there.
  void ResetCamera(bool isPreview);
  void StartMove(bool isPreview, engine::Vec3 extraRotation = {});

  bool InputEnable = true;
  RotationCameraParameter CameraParameter;

 private:
  void LateUpdate() override;

  engine::Vec3 FramedPosition(bool isPreview) const;
  engine::Vec3 FramedRotation(bool isPreview) const;
  engine::Routine MoveRoutine(engine::Vec3 position, engine::Quat rotation);

  engine::Ref<engine::Node> _target;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Node> _srcParent;
  engine::Ref<SwipeInput> _swipe;
  engine::Ref<PinchInOut> _pinch;

  int _animalType = 0;
  engine::Vec2 _rotateSpeed{20, 20};
  engine::Vec3 _offsetPos{0, -0.2f, 0};
  engine::Vec3 _offsetRot{26, 220, 0};  ///< Its yaw counts from the pet's heading.
  engine::Vec2 _rotXLimit{15, 30};
  engine::Vec3 _cameraOffsetPos{0, 0, -1.5f};
  engine::Vec2 _cameraDistanceLimit{-2, -1.3f};
  engine::Routine _glide;
};

}  // namespace game
