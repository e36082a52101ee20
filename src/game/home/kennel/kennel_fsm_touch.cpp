/*
 * Lets the player touch the puppy on offer: `InitTouch` hides the controls and loads the puppy's
 * collision asset, `StartTouch` opens the touch screen when the load ends, and `FinTouch` reverses
 * the changes to the controls and the alpha setting. `_detailTarget` must stay the same
 * throughout, as each step finds the puppy by it.
 */
#include "game/care/touch/touch_communication.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/home/kennel/kennel_fsm.h"
#include "game/home/kennel/windows/kennel_control_param.h"
#include "game/pet/body/animal_controller.h"

namespace game {

void KennelFSM::InitTouch() {
  FadeOut(_controlParam->rootGroup2);
  _animals[_detailTarget]->Get<AnimalController>()->SetIgnoreAlphaSetting(true);
  const AnimalParam& pet = _animalParams[_detailTarget];
  const std::string asset = AnimalUtils::GetCollisionAssetName(pet.animal, pet.typeInAnimal);
  AssetBundleLoader::LoadAssetAsync<engine::Template>(AnimalUtils::GetBundleName(pet.animal, asset), asset,
                                                      Bind(&KennelFSM::StartTouch));
}

void KennelFSM::StartTouch(TemplatePtr collision) {
  // Without the asset or the template no touch screen opens, and the state returns to Detail at
  // once.
  if (!collision || !_touchCommunicationTemplate) return SetNextState(States::Detail);
  const auto onFinished = [this] {
    SetNextState(States::Detail);
    AimCamera();
  };
  TouchCommunication::Open(*_touchCommunicationTemplate, _animalCamera,
                           {.pet = _animals[_detailTarget], .collision = collision, .fromKennel = true},
                           Bind(onFinished));
}

void KennelFSM::FinTouch() {
  _animals[_detailTarget]->Get<AnimalController>()->SetIgnoreAlphaSetting(false);
  FadeIn(_controlParam->rootGroup2);
}

}  // namespace game
