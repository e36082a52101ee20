/*
 * Follows a pet each frame, taking x and z from its chest bone but the height from its root, so
 * the chest's bobbing does not lift the node.
 */
#include "game/menus/previews/chase_animal.h"

namespace game {

void ChaseAnimal::SetTarget(engine::Ref<engine::Node> pet) {
  _target = pet;
  _targetBone = pet ? pet->Search("Spine3") : nullptr;
}

void ChaseAnimal::Update() {
  if (!_targetBone) return;
  const engine::Vec3 chest = _targetBone->Position();
  GetNode().SetPosition(engine::Vec3(chest.x, _target->Position().y, chest.z) + Offset);
  // With the default offset, a pet turned to 30 degrees puts the node at 250.
  GetNode().SetRotation(engine::Euler(_target->EulerAngles() + _eulerOffset));
}

}  // namespace game
