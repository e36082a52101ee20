/*
 * Takes a pet through a plant visit: it walks up and turns to the plant, then sniffs or sits until
 * its time is up. Leaving ends by handing over to a new approach, so the routines form a ring.
 */
#include "game/home/furniture/smell_plant.h"

namespace game {

using engine::Routine;

ENGINE_COMPONENT(Interior_SmellPlant);

Routine AnimalSmellPlant::OnApproachPlant() {
  co_await WalkTo(Interior().GetStepUpPosition(0, GetFrontRangeScale()), kTrotMps);
  co_await OnTurnTarget(Interior().GetStepPosition(0), kClosely);
  StartMoveRoutine(OnStayPlant());
}

Routine AnimalSmellPlant::OnStayPlant() {
  constexpr Spread kSitSeconds{3, 4};
  _isStay = true;
  BeginStay();
  // Starting at 0 makes the first pass choose an action at once. A sniff leaves sitLeft at or
  // below 0, so the next frame chooses again, while sitting holds for 3 to 4 seconds.
  for (float sitLeft = 0;; sitLeft -= engine::Time::Delta()) {
    if (sitLeft <= 0) {
      co_await _animalAnimation->OnIdle();
      if (Toss(ActionFix, ActionSmell)) {
        co_await _animalAnimation->OnSmellObject();
      } else {
        co_await _animalAnimation->OnSit();
        sitLeft = kSitSeconds.Draw();
      }
    }
    if (IsTimeUp()) co_return LeaveByItself();
    co_await engine::NextFrame();
  }
}

Routine AnimalSmellPlant::OnLeavePlant() {
  if (std::exchange(_isStay, false)) co_await _animalAnimation->OnIdle();
  co_await OnBacktoActiveArea();
  TakeOver(OnApproachPlant());
}

}  // namespace game
