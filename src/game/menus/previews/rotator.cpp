/*
 * Adds to one angle each frame and rebuilds the target's pose from its parent's every time, so
 * rounding errors do not pile up in the pose. A target without a parent is left alone.
 */
#include "game/menus/previews/rotator.h"

namespace game {

void Rotator::SetRotateTarget(engine::Node& target) {
  _targetTrans = target;
  UpdateTargetRotation();
}

void Rotator::Update() {
  _addVal += RotSpeed * engine::Time::Delta();
  UpdateTargetRotation();
}

void Rotator::UpdateTargetRotation() {
  if (!_targetTrans || !_targetTrans->Parent()) return;
  const engine::Node& anchor = *_targetTrans->Parent();
  const engine::Quat turned = engine::Euler(anchor.EulerAngles() + engine::kUp * _addVal);
  _targetTrans->SetRotation(turned);
  // The two offset terms cancel at angle 0. With an unturned anchor, an offset of (0, 0, 1) and
  // half a turn, the target moves by (0, 0, -2), which keeps its point (0, 0, -1) in place.
  _targetTrans->SetPosition(anchor.Position() + turned * Offset - anchor.Rotation() * Offset);
}

}  // namespace game
