/*
 * Makes a camera follow a separate shot node and eases it across sudden jumps of that node. Shot
 * creates the node on demand, and LateUpdate compares its pose with the previous frame's to tell a
 * cut from ordinary motion. Until Shot has been called, the camera is left alone.
 */
#include "game/devtools/camera/virtual_camera_blend.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace game::devtools {

ENGINE_COMPONENT(VirtualCameraBlend);

engine::Node& VirtualCameraBlend::Shot() {
  if (!_shot) {
    engine::Node& shot = engine::Node::Create("VirtualCamera");
    shot.SetPosition(GetNode().Position());
    shot.SetRotation(GetNode().Rotation());
    _shot = shot;
    // Recorded so that the first comparison starts from the camera's own pose.
    _lastShotPosition = shot.Position();
    _lastShotRotation = shot.Rotation();
  }
  return *_shot;
}

void VirtualCameraBlend::LateUpdate() {
  if (!_shot) return;
  const engine::Vec3 position = _shot->Position();
  const engine::Quat rotation = _shot->Rotation();
  const bool cut =
      glm::distance(position, _lastShotPosition) > cutDistance || engine::Angle(rotation, _lastShotRotation) > cutAngle;
  _lastShotPosition = position;
  _lastShotRotation = rotation;
  // A blendTime of 0 follows cuts directly without counting them, and keeps the division below
  // from being reached.
  if (cut && blendTime > 0) {
    // From wherever the camera stands now, also in the middle of another blend.
    _fromPosition = GetNode().Position();
    _fromRotation = GetNode().Rotation();
    _blendLeft = blendTime;
    ++_cuts;
  }
  if (_blendLeft <= 0) {
    GetNode().SetPosition(position);
    GetNode().SetRotation(rotation);
    return;
  }
  _blendLeft = std::max(_blendLeft - engine::Time::Delta(), 0.f);
  // With blendTime 0.6 and 0.45 left, t is 0.25 and eased is 0.0625 * 2.5, about 0.16. The target
  // is the shot's current pose, so a moving shot is still met at the end.
  const float t = 1 - _blendLeft / blendTime;
  const float eased = t * t * (3 - 2 * t);
  GetNode().SetPosition(engine::Lerp(_fromPosition, position, eased));
  GetNode().SetRotation(engine::Slerp(_fromRotation, rotation, eased));
}

void VirtualCameraBlend::OnDestroy() {
  if (_shot) engine::Destroy(*_shot);
}

}  // namespace game::devtools
