/*
 * Hands the active room's pets to a callback, either the nodes already kept in
 * `AnimalUtils::_inRoomAnimals` or newly loaded ones. Loading takes two asynchronous steps, first
 * the bodies and then the shader that their clothes need, and the shared list is replaced between
 * the two. The callback may therefore run before `WithRoomPets` returns or some frames later.
 */
#include "game/devtools/kit/room_pets.h"

#include "engine/scene/node.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/body/animal_loader.h"
#include "game/pet/dress/dress_changer.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game::devtools {
namespace {

// Compares the number only, not which pets they are. One empty reference makes the whole list
// unfit, and then all are loaded anew.
bool AllKept(std::size_t count) {
  const Pets& kept = AnimalUtils::_inRoomAnimals;
  return kept.size() == count && std::ranges::all_of(kept, [](const auto& pet) { return static_cast<bool>(pet); });
}

/// The room puts its pets to rest as it closes; a scene that takes them along wakes them, as an outing does.
Pets Woken(Pets pets) {
  for (const engine::Ref<engine::Node>& pet : pets) {
    if (const auto body = pet ? pet->Get<AnimalController>() : engine::Ref<AnimalController>()) body->SetEnabled(true);
  }
  return pets;
}

}  // namespace

void WithRoomPets(engine::Callback<void(Pets)> onReady) {
  const std::vector<int> ids = UserData::GetInRoomAnimalIds();
  if (ids.empty() || AllKept(ids.size())) return onReady(ids.empty() ? Pets{} : Woken(AnimalUtils::_inRoomAnimals));

  std::vector<AnimalUtils::Loader::Param> requests;
  for (const int id : ids) {
    const auto record = UserData::GetAnimalData(id);
    if (!record) return onReady({});  // A room that names a pet without a record, as before the first adoption.
    // Requests follow the order of `ids`, so model `i` belongs to `ids[i]`; the instantiating and
    // the dressing below rely on it.
    requests.push_back({record->data.animal, record->data.typeInAnimal, record->data.color});
  }
  auto models = std::make_shared<AnimalUtils::Loader>();
  // The callback holds `models`, which keeps the loader alive after this function has returned.
  models->LoadAnimalsAsync(requests, engine::Unowned([models, ids, onReady] {
                             AnimalUtils::ReleaseInRoomAnimals();
                             Pets pets;
                             for (std::size_t i = 0; i < ids.size(); ++i) {
                               const engine::Ref<engine::Node> pet = models->Instantiate(static_cast<int>(i));
                               if (!pet) return onReady({});
                               pet->KeepAcrossScenes();
                               pets.push_back(pet);
                             }
                             // Recorded before the clothes arrive, so the room's list already
                             // names the new pets while the shader loads.
                             AnimalUtils::_inRoomAnimals = pets;
                             DressChanger::LoadBlendShader(engine::Unowned([pets, ids, onReady](auto shader) {
                               const DressChanger::Loader wardrobe(shader, /*validCounter=*/false);
                               for (std::size_t i = 0; i < pets.size(); ++i) {
                                 // The record is read again because this runs later than the
                                 // request; a pet that has none by now stays undressed but is
                                 // still reported.
                                 const auto record = UserData::GetAnimalData(ids[i]);
                                 if (pets[i] && record) {
                                   wardrobe.LoadClothData(pets[i]->Get<AnimalController>(), *record);
                                 }
                               }
                               onReady(pets);
                             }));
                           }));
}

}  // namespace game::devtools
