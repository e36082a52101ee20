/*
 * Builds the room's state machine, and returns none when its `Init` reports false.
 */
#include "game/home/room/room_controller.h"

#include "game/home/room/room_fsm.h"

namespace game {

ENGINE_COMPONENT(RoomController);

std::unique_ptr<FSMBase> RoomController::CreateFSM() {
  auto fsm = std::make_unique<RoomFSM>();
  if (!fsm->Init()) return nullptr;
  return fsm;
}

}  // namespace game
