#include "game/dressup/wardrobe/dress_change_screen.h"

#include "game/dressup/wardrobe/dress_change_fsm.h"

namespace game {

ENGINE_COMPONENT(DressChangeScreen);

void DressChangeScreen::Start() {
  _fsm = std::make_shared<DressChangeFSM>(*this);
  _fsm->Init(_startIndex);
}

void DressChangeScreen::Update() { _fsm->Update(); }

void DressChangeScreen::OnDestroy() {
  if (_fsm) _fsm->Terminate();
}

}  // namespace game
