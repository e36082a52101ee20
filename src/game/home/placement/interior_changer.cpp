/*
 * Starts the furniture screen's state machine on this host, and on destruction clears the
 * arranging flag of each pet that still exists.
 */
#include "game/home/placement/interior_changer.h"

#include "game/home/placement/interior_change_fsm.h"
#include "game/pet/body/animal_controller.h"

namespace game {

std::unique_ptr<FSMBase> InteriorChanger::CreateFSM() { return std::make_unique<InteriorChangeFSM>(*this); }

void InteriorChanger::OnDestroy() {
  FSMHost::OnDestroy();
  for (const engine::Ref<engine::Node>& pet : _animals) {
    if (pet) pet->Get<AnimalController>()->IsArrangingInterior = false;
  }
}

}  // namespace game
