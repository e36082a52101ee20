/*
 * Moves a trigger volume along with the camera and sets a pet's alpha to 0 when its marked
 * collider enters, then back to 1 when it leaves.
 */
#include "game/pet/cameras/camera_collider.h"

#include "engine/physics/collider.h"
#include "game/pet/body/animal_controller.h"

namespace game {

ENGINE_COMPONENT(CameraColliderTarget);
ENGINE_COMPONENT(CameraCollider);

void CameraColliderTarget::SetAlpha(float alpha) const { GetNode().GetInParents<AnimalController>()->SetAlpha(alpha); }

void CameraCollider::Update() {
  // Copies the position alone, so the camera's rotation does not turn the trigger.
  if (_parent) GetNode().SetPosition(_parent->Position());
}

void CameraCollider::OnTriggerEnter(engine::Collider& other) {
  if (const auto target = other.GetNode().Get<CameraColliderTarget>()) target->SetAlpha(0);
}

void CameraCollider::OnTriggerExit(engine::Collider& other) {
  if (const auto target = other.GetNode().Get<CameraColliderTarget>()) target->SetAlpha(1);
}

}  // namespace game
