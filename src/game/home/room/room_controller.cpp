#include "game/home/room/room_controller.h"

#include "game/home/room/room_fsm.h"

namespace game {

ENGINE_COMPONENT(RoomController);

void RoomController::Start() {
  _fsm = std::make_shared<RoomFSM>();
  if (!_fsm->Init()) _fsm.reset();
}

void RoomController::Update() {
  if (_fsm) _fsm->Update();
}

void RoomController::OnDestroy() {
  if (_fsm) _fsm->Terminate();
  _fsm.reset();
}

}  // namespace game
