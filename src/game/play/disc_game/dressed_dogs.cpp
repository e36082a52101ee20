/*
 * Turns a rival's table row or the pet's save record into the same kind of load request, so one
 * loader can dress both.
 */
#include "game/play/disc_game/dressed_dogs.h"

#include "game/content/master/disc_game_dogs_param.h"
#include "game/pet/body/accesory_position.h"
#include "game/save/records/animal_save_data.h"

namespace game {

AnimalUtils::DressedLoader::Param DressedRival(const DiscGameDogsParam& dog) {
  // The values go by position, so the order must match DressedPet; the rival's body item stands
  // where the pet's Back slot does.
  return {Animal::Dog, static_cast<int>(dog.dogType), dog.color, dog.dress, dog.skirt, dog.head, dog.neck, dog.body,
          dog.glass};
}

AnimalUtils::DressedLoader::Param DressedPet(const AnimalSaveData& pet) {
  const auto worn = [&](AccesoryPosition slot) { return pet.accesories[static_cast<int>(slot)]; };
  return {pet.animal,
          pet.typeInAnimal,
          pet.color,
          worn(AccesoryPosition::Dress),
          worn(AccesoryPosition::Skirt),
          worn(AccesoryPosition::Head),
          worn(AccesoryPosition::Neck),
          worn(AccesoryPosition::Back),
          worn(AccesoryPosition::Glass)};
}

}  // namespace game
