#include "game/startup/title/title_controller.h"

#include "engine/scene/node.h"

namespace game {

ENGINE_COMPONENT(TitleController);

void TitleController::Start() {
  _fsm.Controller = this;
  _fsm.OnFinished = Bind([this] { Destroy(GetNode()); });
  _fsm.Init();
}

}  // namespace game
