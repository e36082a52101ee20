/*
 * Finds a spot on the floor and moves the screen between looking for a place and having the pet
 * there. checkRader keeps the current hits and the chosen index, which onRaderButton uses after
 * its wait; PlaceOn then shows the pet and enters state::select, and toAnimalButton goes back to
 * state::rader.
 */
#include "game/ar/controller/ar_recording_controller.h"
#include "game/ar/floor/ar_floor_manager.h"
#include "game/ar/floor/ar_place_mark.h"
#include "game/ar/light/light_adjustment.h"
#include "game/ar/tracking/ar_session.h"
#include "game/ar/ui/ar_asset_ui.h"

namespace game {

void ARRecordingController::checkRader() {
  raycastHitList = raycastManager->Raycast(centerPoint);
  const engine::Vec3 player = ARPlayer->Position();
  // Takes the first hit that is not too near the player. With hits 0.2, 0.7 and 0.9 away and a
  // limit of 0.5, raycastTarget becomes 1.
  const auto farEnough = std::ranges::find_if(raycastHitList, [&](const engine::TrackedHit& hit) {
    return glm::distance(hit.position, player) >= PLACE_IGNORE_DISTANCE;
  });
  if (farEnough != raycastHitList.end()) {
    raycastTarget = static_cast<int>(farEnough - raycastHitList.begin());
    // The button is touched only when isRader changes, while the mark follows the hit on each
    // call.
    if (!isRader) setRaderButtonAble(true);
    _placeMark->Show(farEnough->position, farEnough->up, player);
  } else {
    if (isRader) setRaderButtonAble(false);
    _placeMark->Hide();
  }
}

void ARRecordingController::setRaderButtonAble(bool able) {
  isRader = able;
  ARAsset->rader.raderAnim->SetBool("On", able);
  ARAsset->rader.raderButton->SetInteractable(able);
}

void ARRecordingController::onRaderButton() {
  if (!isRader || isLock) return;
  ARAsset->rader.raderButtonAnim->SetTrigger("Pressed");
  waitTime(buttonAnimWaitTime, Bind([this] {
             // The floor may have gone during the wait.
             if (nowState != state::rader || raycastTarget >= std::ssize(raycastHitList)) return;
             // Done before PlaceOn, so the pet appears in light already matched to the picture.
             lightAdjustment->autoAdjustment();
             const engine::TrackedHit& hit = raycastHitList[static_cast<std::size_t>(raycastTarget)];
             PlaceOn(hit.position, hit.up);
           }));
}

// Needs no hit: the pet goes to kForcedSpot with a level floor, and the light stays as it was.
void ARRecordingController::forceAnimal() {
  if (_isLeaving) return;
  waitTime(buttonAnimWaitTime, Bind([this] { PlaceOn(kForcedSpot, engine::kUp); }));
}

void ARRecordingController::PlaceOn(engine::Vec3 position, engine::Vec3 up) {
  floorManager->toFloorAnimal(position, up);
  ARAsset->voice.micButton->GetNode().SetActive(true);
  changeState(state::select);
}

void ARRecordingController::toAnimalButton() {
  if (isLock) return;
  waitTime(buttonAnimWaitTime, Bind([this] {
             floorManager->disableAnimal();
             ARAsset->voice.micButton->GetNode().SetActive(false);
             changeState(state::rader);
           }));
}

}  // namespace game
