#include "game/home/room/room_fsm.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/mind/animal_think_base.h"

namespace game {

void RoomFSM::InitAnimal() { DispNotThereYet(); }

void RoomFSM::OnFinishAnimal() {
  engine::Destroy(_confObj);
  AnimalThinkBase::AttachThink(SelectedPet(), SelectedPetData());
  BodyAt(0)->SetAllAcceosriesDisp(true);
  ReturnToMenu();
}

}  // namespace game
