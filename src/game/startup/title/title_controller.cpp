/*
 * Builds the title's state machine, giving it this controller and its ending, which destroys the
 * node, before `Init`.
 */
#include "game/startup/title/title_controller.h"

#include "engine/scene/node.h"

namespace game {

ENGINE_COMPONENT(TitleController);

std::unique_ptr<FSMBase> TitleController::CreateFSM() {
  auto fsm = std::make_unique<TitleFSM>();
  fsm->Controller = this;
  fsm->OnFinished = Bind([this] { Destroy(GetNode()); });
  fsm->Init();
  return fsm;
}

}  // namespace game
