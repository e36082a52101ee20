/*
 * Shows a pet's status card and takes it away again. PetStatusFillIn creates the card and fades it
 * in; FinishModeRoutine fades it out and then posts the event that tells the HUD the screen is
 * done.
 */
#include "game/care/water/water_ui_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/screen/animation_util.h"
#include "game/menus/status/pet_info.h"

namespace game {

using engine::Routine;

ENGINE_COMPONENT(WaterUIController);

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
  // Without a card the event is still posted, so that whoever waits for it gets through.
  if (_petinfo) {
    const auto fade = AnimationUtil::ChangeFadeAnim(*_petinfo, FadeAnimStates::FadeOut);
    co_await WaitWhileFadedIn(fade);
  }
  // Keeps the event out of the FinishMode call itself, even when there is no card to fade.
  co_await engine::NextFrame();
  EventNotifier::Notify(Event::UI_OnOutWaterUI);
  engine::LogInfo("ModeFinish");
}

}  // namespace game
