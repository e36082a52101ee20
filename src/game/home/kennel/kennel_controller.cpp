#include "game/home/kennel/kennel_controller.h"

#include "game/home/kennel/kennel_fsm.h"

namespace game {

ENGINE_COMPONENT(KennelController);

void KennelController::Start() {
  _fsm = std::make_shared<KennelFSM>(*this);
  _fsm->Init();
}

void KennelController::Update() { _fsm->Update(); }

void KennelController::OnDestroy() {
  if (_fsm) _fsm->Terminate();
  _fsm.reset();
}

}  // namespace game
