/*
 * Starts stroking or brushing the selected pet. Two templates, the activity and the collision
 * shape for this kind of pet, load as one batch, and the activity opens only if both arrived.
 * Closing it and failing to load share one ending, OnFinishedTouch.
 */
#include "engine/scene/template.h"
#include "game/care/touch/touch_communication.h"
#include "game/content/bundles/multi_loader.h"
#include "game/home/room/room_fsm.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {

void RoomFSM::InitTouchCommunication() {
  struct Parts {
    TemplatePtr activity, collision;
  };
  // Shared by the callbacks, which can outlive this method; each load fills one half and the final
  // step reads both.
  const auto parts = std::make_shared<Parts>();
  const AnimalSaveData& pet = SelectedPetData()->data;
  const std::string collision = AnimalUtils::GetCollisionAssetName(pet.animal, pet.typeInAnimal);

  MultiLoader batch;
  batch.Load<engine::Template>(TouchCommunication::kBundle, TouchCommunication::kAsset,
                               Bind([parts](TemplatePtr loaded) { parts->activity = loaded; }));
  batch.Load<engine::Template>(AnimalUtils::GetBundleName(pet.animal, collision), collision,
                               Bind([parts](TemplatePtr loaded) { parts->collision = loaded; }));
  batch.OnLoaded(Bind([this, parts] {
    // A template that failed to load is still empty here, so the visit ends instead of starting
    // with half its parts.
    parts->activity && parts->collision ? StartTouchCommunication(*parts->activity, parts->collision)
                                        : OnFinishedTouch();
  }));
  batch.Start();
}

void RoomFSM::StartTouchCommunication(const engine::Template& activity, TemplatePtr collision) {
  IgnoreAlphaOff(_animalSelectIndex);
  // One activity serves both kinds of touch; _isBrush selects brushing, and _tutorial2nd marks the
  // first play.
  TouchCommunication::Open(activity, _animalCamera,
                           {.pet = SelectedPet(),
                            .collision = collision,
                            .record = SelectedPetData(),
                            .brushing = _isBrush,
                            .firstPlay = _tutorial2nd},
                           Bind(&RoomFSM::OnFinishedTouch));
  _isBrush ? AnalyticsUtility::EventScreenVisitBrushing() : AnalyticsUtility::EventScreenVisitStroke();
}

// During the second tutorial the player goes back to its state, not to the menu.
void RoomFSM::OnFinishedTouch() { _tutorial2nd ? SetNextState(States::Tutorial2nd) : ReturnToMenu(); }

}  // namespace game
