/*
 * Wakes the room's kept pets for an outing by enabling their controllers, and on the way home
 * disables them again before it loads the room and saves.
 */
#include "game/pet/outing/outing_controller.h"

#include <utility>

#include "game/content/scenes/scene_management.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/body/animal_utils.h"
#include "game/save/user/user_data.h"

namespace game {

engine::Ref<engine::Node> OutingController::TakeRoomPet(int place) {
  const auto& kept = AnimalUtils::_inRoomAnimals;
  if (place < 0 || place >= std::ssize(kept) || !kept[place]) return {};
  if (const auto body = kept[place]->Get<AnimalController>()) body->SetEnabled(true);
  return kept[place];
}

void OutingController::GoHome(std::span<const engine::Ref<engine::Node>> pets) {
  // The flag is set in the same step that tests it, so a repeated call neither loads nor saves
  // again.
  if (std::exchange(_goneHome, true)) return;
  for (const engine::Ref<engine::Node>& pet : pets) {
    if (!pet) continue;
    if (const auto body = pet->Get<AnimalController>()) body->SetEnabled(false);
  }
  SceneManagement::LoadRoomScene({});
  UserData::DoAutoSave();
}

}  // namespace game
