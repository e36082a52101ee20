/*
 * Takes a pet out of its own behaviour for a fitting, hands it back, and sets up the camera that
 * circles it. HoldForFitting marks the mind as controlled and ReleaseFromFitting clears that mark,
 * so each hold needs its release.
 */
#include "game/dressup/fitting.h"

#include "game/pet/cameras/offset_rotation_camera.h"
#include "game/pet/mind/animal_think_base.h"

namespace game {

void HoldForFitting(engine::Node& pet) {
  AnimalThinkBase::StopThink(pet);
  AnimalThinkBase::RestartThink(pet);
  if (const auto mind = pet.Get<AnimalThinkBase>()) {
    mind->SetCalled(false);
    mind->SetControlled(true);
    mind->MakeAnimalTo(EActions::Stand_Idle);
  }
  // A pet without a mind is still moved to the origin.
  pet.SetPosition(engine::Vec3(0));
}

void ReleaseFromFitting(engine::Ref<engine::Node> pet) {
  const auto mind = pet ? pet->Get<AnimalThinkBase>() : nullptr;
  if (!mind) return;
  // Both marks are cleared before the mind is enabled again, so that it starts without them.
  mind->SetCalled(false);
  mind->SetControlled(false);
  // Being enabled is what makes a mind think afresh.
  mind->SetEnabled(false);
  mind->SetEnabled(true);
}

OffsetRotationCamera& CreateFittingCamera(engine::Node& pet, const AnimalDataAccessor& record,
                                          engine::Ref<engine::Node> input, const RotationCameraParameter& framing) {
  auto& rig = engine::Node::Create("OffsetRotationCamera").Add<OffsetRotationCamera>();
  rig.Init(input);
  rig.SetTarget(pet);
  rig.SetParameter(framing, record);
  return rig;
}

}  // namespace game
