/*
 * Builds the kennel's state machine and runs its `Init` before the host receives it.
 */
#include "game/home/kennel/kennel_controller.h"

#include "game/home/kennel/kennel_fsm.h"

namespace game {

ENGINE_COMPONENT(KennelController);

std::unique_ptr<FSMBase> KennelController::CreateFSM() {
  auto fsm = std::make_unique<KennelFSM>(*this);
  fsm->Init();
  return fsm;
}

}  // namespace game
