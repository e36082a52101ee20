/*
 * Builds the clothes shop's state machine around a preview that is made from the scene's main
 * camera.
 */
#include "game/dressup/shop/dress_shopping.h"

#include "game/dressup/shop/dress_shopping_fsm.h"
#include "game/menus/previews/dog_override_display.h"

namespace game {

ENGINE_COMPONENT(DressShopping);

std::unique_ptr<FSMBase> DressShopping::CreateFSM() {
  return std::make_unique<DressShoppingFSM>(*this, std::make_shared<DogOverrideDisplay>(engine::Camera::Main()));
}

}  // namespace game
