/*
 * Keeps the main camera on a rig that follows one pet. SetParameter picks the framing values of
 * the pet's breed, and ResetCamera or a glide from StartMove writes the rig's offsets. LateUpdate
 * then adds drag and pinch input to those same offsets and places the rig and the camera from
 * them. Init borrows the camera and Terminate hands it back.
 */
#include "game/pet/cameras/offset_rotation_camera.h"

#include "game/foundation/util/app_utils.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {

using engine::Vec3;

ENGINE_COMPONENT(OffsetRotationCamera);

RotationCameraParameter::RotationCameraParameter()
    : RelativePos{{{0, -0.15f, 0}, {0, -0.1f, 0}, {0, -0.15f, 0}, {0, -0.2f, 0}, {0, -0.15f, 0}, {0, -0.2f, 0}}},
      RotXLimit{{{15, 35}, {15, 30}, {15, 35}, {15, 35}, {15, 35}, {15, 35}}},
      Distance{-1.4f, -1.2f, -1.4f, -1.8f, -1.4f, -1.8f},
      DistanceLimit{{{-1.9f, -1.2f}, {-1.6f, -0.9f}, {-1.9f, -1.2f}, {-2.2f, -1.6f}, {-1.9f, -1.2f}, {-2.2f, -1.6f}}} {
  PreviewPos.fill({0, 0.1f, 0});
  RelativeRot.fill({26, 180, 0});
  PreviewRot = RelativeRot;
}

void RotationCameraParameter::Declare(engine::Fields& fields) {
  fields("relativePos", RelativePos);
  fields("previewPos", PreviewPos);
  fields("relativeRot", RelativeRot);
  fields("previewRot", PreviewRot);
  fields("moveSpeed", MoveSpeed);
  fields("rotateSpeed", RotateSpeed);
  fields("rotXLimit", RotXLimit);
  fields("distance", Distance);
  fields("distanceLimit", DistanceLimit);
}

void OffsetRotationCamera::Init(engine::Ref<engine::Node> input) {
  constexpr float kFieldOfView = 60;
  // The camera's old parent is stored before the rig becomes its parent, as Terminate needs it to
  // undo the move.
  _camera = engine::Camera::Main();
  _camera->fieldOfView = kFieldOfView;
  engine::Node& camera = _camera->GetNode();
  _srcParent = camera.Parent();
  camera.SetParent(&GetNode(), engine::Keep::Local);
  camera.SetLocalPose(_cameraOffsetPos, {}, camera.LocalScale());
  if (!input) return;
  _swipe = input->Get<SwipeInput>();
  _pinch = input->Get<PinchInOut>();
}

void OffsetRotationCamera::Terminate() {
  // The camera leaves the rig before the rig is destroyed, or it would be destroyed along with its
  // parent. Emptying _camera also makes LateUpdate return early.
  if (_camera) std::exchange(_camera, nullptr)->GetNode().SetParent(_srcParent.Get());
  Destroy(GetNode());
}

// The pet's type indexes lists of six, so it must be 0 to 5. This also resets the zoom to the
// breed's starting distance, such as -1.4 for type 0.
void OffsetRotationCamera::SetParameter(const RotationCameraParameter& parameter, const AnimalDataAccessor& animal) {
  CameraParameter = parameter;
  _animalType = animal.data.typeInAnimal;
  _rotateSpeed = parameter.RotateSpeed;
  _rotXLimit = parameter.RotXLimit[_animalType];
  _cameraOffsetPos = {0, 0, parameter.Distance[_animalType]};
  _cameraDistanceLimit = parameter.DistanceLimit[_animalType];
}

Vec3 OffsetRotationCamera::FramedPosition(bool isPreview) const {
  return (isPreview ? CameraParameter.PreviewPos : CameraParameter.RelativePos)[_animalType];
}

Vec3 OffsetRotationCamera::FramedRotation(bool isPreview) const {
  return (isPreview ? CameraParameter.PreviewRot : CameraParameter.RelativeRot)[_animalType];
}

void OffsetRotationCamera::ResetCamera(bool isPreview) {
  // A glide that is still running would overwrite the new offsets in the next frame.
  _glide.Stop();
  _offsetPos = FramedPosition(isPreview);
  _offsetRot = FramedRotation(isPreview);
}

void OffsetRotationCamera::StartMove(bool isPreview, Vec3 extraRotation) {
  _glide.Stop();
  _glide = MoveRoutine(FramedPosition(isPreview), engine::Euler(extraRotation + FramedRotation(isPreview)));
  StartRoutine(_glide);
}

engine::Routine OffsetRotationCamera::MoveRoutine(Vec3 position, engine::Quat rotation) {
  // Starting from the current offsets lets a glide that replaces another go on from where that one
  // stopped.
  const Vec3 startPosition = _offsetPos;
  const engine::Quat startRotation = engine::Euler(_offsetRot);
  for (float progress = 0; progress < 1; co_await engine::NextFrame()) {
    progress += engine::Time::Delta() * CameraParameter.MoveSpeed;
    // With MoveSpeed 2 a glide lasts about half a second. At progress 0.25 the eased value is
    // 0.156, so it starts slowly. The last step may pass 1, which smoothstep clamps.
    const float eased = glm::smoothstep(0.0f, 1.0f, progress);
    _offsetPos = engine::Lerp(startPosition, position, eased);
    _offsetRot = engine::EulerAngles(engine::Lerp(startRotation, rotation, eased));
  }
  _offsetPos = position;
  _offsetRot = engine::EulerAngles(rotation);
}

void OffsetRotationCamera::LateUpdate() {
  if (!_target || !_camera) return;
  // While a pinch is under way the drag is ignored, so two fingers zoom without also turning the
  // rig.
  if (InputEnable && _swipe && !(_pinch && _pinch->IsInputing)) {
    _offsetRot.y += _swipe->Delta.x * _rotateSpeed.x;
    _offsetRot.x = AppUtils::RangeValue(_rotXLimit.x, _rotXLimit.y, _offsetRot.x - _swipe->Delta.y * _rotateSpeed.y);
  }
  if (InputEnable && _pinch) {
    // The camera's z is negative, so a positive pinch delta brings it nearer: -1.4 plus 0.1 gives
    // -1.3. The limit's x is therefore the far end and its y the near end.
    _cameraOffsetPos.z =
        AppUtils::RangeValue(_cameraDistanceLimit.x, _cameraDistanceLimit.y, _cameraOffsetPos.z + _pinch->Delta);
  }
  GetNode().SetPosition(_target->Position() + _offsetPos);
  // The stored yaw is relative to the pet: 180 with a pet heading of 90 gives a rig yaw of 270, so
  // the view turns with the pet.
  GetNode().SetRotation(engine::Euler(_offsetRot + engine::kUp * _target->EulerAngles().y));
  _camera->GetNode().SetLocalPosition(_cameraOffsetPos);
  _camera->GetNode().SetLocalRotation({});
}

}  // namespace game
