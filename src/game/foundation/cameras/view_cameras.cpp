#include "game/foundation/cameras/view_cameras.h"

#include "engine/physics/physics.h"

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
// The room's box, kept far enough from the walls and from the furniture along them, the fireplace, the sofas, the
// windows and the pictures, that none of them comes flat against the view.
constexpr Vec3 kFreeMoveMin{-1.8f, 0.05f, -3.6f};
constexpr Vec3 kFreeMoveMax{2.3f, 1.5f, 3.2f};
constexpr float kFreePitchLimit = 70;
/// How close the free camera comes to a piece of furniture, or a pet, on its way or beside it.
constexpr float kFreeClearance = 0.4f;
/// Hits this low are the floor and the rug, which the box keeps the camera above.
constexpr float kFloorHeight = 0.02f;

/// Where a move from `from` towards `to` stops, short of whatever solid lies on the way.
Vec3 KeptClear(Vec3 from, Vec3 to) {
  const Vec3 way = to - from;
  const float length = glm::length(way);
  if (length < 1e-6f) return to;
  const Vec3 direction = way / length;
  const auto hit = engine::Physics::Raycast({from, direction}, length + kFreeClearance, engine::LayerMask::All(),
                                            engine::Triggers::Ignore);
  if (!hit || hit->point.y <= kFloorHeight) return to;
  return from + direction * std::max(hit->distance - kFreeClearance, 0.0f);
}

/// `at` moved off whatever stands closer than the clearance beside it, ahead or behind.
Vec3 StoodOff(Vec3 at) {
  for (const Vec3& direction : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
    const auto hit =
        engine::Physics::Raycast({at, direction}, kFreeClearance, engine::LayerMask::All(), engine::Triggers::Ignore);
    if (hit && hit->point.y > kFloorHeight) at -= direction * (kFreeClearance - hit->distance);
  }
  return at;
}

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
  const Vec3 from = node.Position();
  const Vec3 to = KeptClear(from, glm::clamp(from + ground * move, kFreeMoveMin, kFreeMoveMax));
  node.SetPosition(to == from ? to : glm::clamp(StoodOff(to), kFreeMoveMin, kFreeMoveMax));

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
