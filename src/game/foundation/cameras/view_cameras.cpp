#include "game/foundation/cameras/view_cameras.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

/// A drag across half the area is an input of this much.
constexpr float kTurnGain = 30;
constexpr float kTrackGain = 40;
constexpr float kRiseGain = 20;
constexpr float kPinchGain = 10;

constexpr float kFreeRotSpeed = 100;
constexpr float kFreeMoveSpeed = 2;
constexpr Vec3 kFreeMoveMin{-2.5f, 0.05f, -3.8f};
constexpr Vec3 kFreeMoveMax{4, 1.5f, 5};
constexpr float kFreePitchLimit = 70;

}  // namespace

ENGINE_COMPONENT(FreeCamera);
ENGINE_COMPONENT(RoomCameraController);

void FreeCamera::Exec(const SwipeInput& swipe, CtrlMode mode) {
  engine::Node& node = GetNode();
  const Vec2 drag = swipe.Delta * engine::Time::Delta();

  Vec3 move;
  if (mode == CtrlMode::TrackMove) move = Vec3(drag.x, 0, drag.y) * kTrackGain * kFreeMoveSpeed;
  if (mode == CtrlMode::VerticalMove) move.y = drag.y * kRiseGain * kFreeMoveSpeed;
  const engine::Quat ground = engine::LookRotation(engine::Flat(node.Forward()));
  node.SetPosition(glm::clamp(node.Position() + ground * move, kFreeMoveMin, kFreeMoveMax));

  const Vec2 turn = mode == CtrlMode::Rotate ? drag * kTurnGain * kFreeRotSpeed : Vec2(0);
  const Vec3 angles = node.EulerAngles();
  const float pitch = std::clamp(engine::DeltaAngle(0, angles.x) - turn.y, -kFreePitchLimit, kFreePitchLimit);
  node.SetRotation(engine::Euler(pitch, angles.y + turn.x, angles.z));
}

void RoomCameraController::Declare(engine::Fields& fields) {
  fields.Required("parent", _parent);
  fields("dollyDistance", _dollyDistance);
  fields("yawMin", _yawMin);
  fields("yawMax", _yawMax);
  fields("pitchMin", _pitchMin);
  fields("pitchMax", _pitchMax);
  fields("moveSpeed", _moveSpeed);
  fields("rotationSpeed", _rotationSpeed);
}

void RoomCameraController::Start() {
  _initRot = _parent->EulerAngles();
  _initialized = true;
}

void RoomCameraController::Exec(const SwipeInput& swipe, const PinchInOut& pinch) {
  if (!_initialized) return;
  const float seconds = engine::Time::Delta();
  const Vec2 turn = swipe.Delta * _rotationSpeed * seconds * kTurnGain;
  _dolly = std::clamp(_dolly + _moveSpeed * _moveSpeed * pinch.Delta * kPinchGain * seconds, 0.0f, _dollyDistance);
  _yaw = std::clamp(_yaw + turn.x, _yawMin, _yawMax);
  _pitch = std::clamp(_pitch - turn.y, _pitchMin, _pitchMax);

  GetNode().SetLocalPosition({Vec2(GetNode().LocalPosition()), _dolly});
  _parent->SetRotation(engine::Euler(_initRot + Vec3(_pitch, _yaw, 0)));
}

}  // namespace game
