#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/care/touch/touch_communication.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/foundation/cameras/animal_camera_controller.h"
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
  if (!collision || !_touchCommunicationTemplate) return SetNextState(States::Detail);
  const engine::Ref<TouchCommunication> touch =
      engine::Instantiate(*_touchCommunicationTemplate).Get<TouchCommunication>();
  touch->IsFromKennel = true;
  _animalCamera->Terminate();
  const auto onFinished = [this, touch] {
    SetNextState(States::Detail);
    AimCamera();
    engine::Destroy(touch->GetNode());
  };
  touch->StartCommunication(_animals[_detailTarget], collision, /*accessor=*/nullptr, Bind(onFinished),
                            /*inFirst=*/false);
}

void KennelFSM::FinTouch() {
  _animals[_detailTarget]->Get<AnimalController>()->SetIgnoreAlphaSetting(false);
  FadeIn(_controlParam->rootGroup2);
}

}  // namespace game
