/*
 * Makes the screen's state machine and gives it the first pet before handing it over.
 */
#include "game/dressup/wardrobe/dress_change_screen.h"

#include "game/dressup/wardrobe/dress_change_fsm.h"

namespace game {

ENGINE_COMPONENT(DressChangeScreen);

std::unique_ptr<FSMBase> DressChangeScreen::CreateFSM() {
  auto fsm = std::make_unique<DressChangeFSM>(*this);
  fsm->Init(_startIndex);
  return fsm;
}

}  // namespace game
