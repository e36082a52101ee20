/*
 * Fills the hooks that the save, scene, picture and screen code expose with lambdas that look up
 * the pets at the time of the call. Nothing about a pet is stored here, so the answers follow
 * whoever is in the room.
 */
#include "game/pet/connect_pets.h"

#include "engine/scene/node.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/overlays/cat_picture.h"
#include "game/foundation/overlays/signs.h"
#include "game/foundation/screen/keep_pet_in_view.h"
#include "game/pet/body/animal_effect.h"
#include "game/pet/body/animal_utils.h"
#include "game/save/save_listener.h"
#include "game/save/user/user_data.h"

namespace game {

void ConnectPets() {
  SaveListener::onExpGained.Add([](int petId, int amount) { AnimalEffect::PlayExpEffect(petId, amount); });
  SaveListener::onLevelUpEffect.Add([] {
    if (LevelUpEffect::Instance) LevelUpEffect::Instance->StartEffect();
  });
  SceneManagement::ConnectAnimalMaterial([] { AnimalUtils::setupAlbedocolor(); },
                                         [] { AnimalUtils::resetAlbedocolor(); });
  // Goes by the first pet in the room, and falls back to a dog when the room is empty or that pet
  // has no data.
  CatPicture::shownAnimal = [] {
    const std::vector<int> ids = UserData::GetInRoomAnimalIds();
    const auto pet = ids.empty() ? nullptr : UserData::GetAnimalData(ids.front());
    return pet ? pet->data.animal : Animal::Dog;
  };
  KeepPetInView::petFaces = [] {
    // Pets that are gone or have no "Nose" node are skipped, so the list can be shorter than the
    // list of pets and its indexes do not match theirs.
    std::vector<engine::Vec3> faces;
    for (const engine::Ref<engine::Node>& pet : AnimalUtils::_inRoomAnimals) {
      if (!pet) continue;
      if (const engine::Ref<engine::Node> nose = pet->Search("Nose")) faces.push_back(nose->Position());
    }
    return faces;
  };
}

}  // namespace game
