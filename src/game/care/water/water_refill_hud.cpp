/*
 * Opens the water screen without a choice of food. OpenUI reports the start before the base class
 * opens the window, and closing goes through the controller's FinishMode.
 */
#include "game/care/water/water_refill_hud.h"

#include "game/foundation/flow/heard.h"

namespace game {

using engine::Routine;

ENGINE_COMPONENT(WaterRefillHUD);

void WaterRefillHUD::OpenUI(Listeners listeners) {
  listeners.start(false);
  EatFoodHUD::OpenUI(std::move(listeners));
}

Routine WaterRefillHUD::UpdateSelectFood(Listeners /*listeners*/) {
  co_await engine::Until([this] { return _waterController; });
  _updateUI = {};
}

void WaterRefillHUD::GetInstanceController(engine::Node& window) {
  _waterController = window.Get<WaterUIController>();
  // Needs SetAccessor to have been called earlier; otherwise no card is filled in.
  if (_waterController && _accessor) _waterController->PetStatusFillIn(*_accessor);
}

Routine WaterRefillHUD::OnCloseUI() {
  if (_waterController) co_await CloseAndHear(Bind([this] { _waterController->FinishMode(); }), Event::UI_OnOutWaterUI);
}

}  // namespace game
