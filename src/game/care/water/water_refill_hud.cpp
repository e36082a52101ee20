#include "game/care/water/water_refill_hud.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/screen/animation_util.h"
#include "game/menus/status/pet_info.h"

namespace game {

using engine::Routine;

ENGINE_COMPONENT(WaterUIController);
ENGINE_COMPONENT(WaterRefillHUD);

void WaterUIController::Declare(engine::Fields& fields) {
  fields.Required("petinfoTemplate", _petinfoTemplate);
  fields.Required("petinfoHang", _petinfoHang);
}

void WaterUIController::PetStatusFillIn(const AnimalDataAccessor& record) {
  _petinfo = Instantiate(*_petinfoTemplate, _petinfoHang.Get());
  AnimationUtil::ChangeFadeAnim(*_petinfo, FadeAnimStates::Init);
  AnimationUtil::ChangeFadeAnim(*_petinfo, FadeAnimStates::FadeIn);
  _petinfo->Get<PetInfo>()->SetAnimalStatus(&record);
}

Routine WaterUIController::FinishModeRoutine() {
  if (_petinfo) {
    const auto fade = AnimationUtil::ChangeFadeAnim(*_petinfo, FadeAnimStates::FadeOut);
    co_await WaitWhileFadedIn(fade);
  }
  co_await engine::NextFrame();
  EventNotifier::Notify(Event::UI_OnOutWaterUI);
  engine::LogInfo("ModeFinish");
}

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
  if (_waterController && _accessor) _waterController->PetStatusFillIn(*_accessor);
}

Routine WaterRefillHUD::OnCloseUI() {
  if (_waterController) co_await CloseWindow(Bind([this] { _waterController->FinishMode(); }), Event::UI_OnOutWaterUI);
}

}  // namespace game
