/*
 * Serves one water bowl to the pets that Admit lets through. OnStartContainer puts the bowl down,
 * starts the routine that waits for the pets, and opens the HUD, whose start call leads to
 * SetReadyContainers. IsEmptyAnimals ends the session once the wait for the pets is over.
 */
#include "game/care/water/water_refill_container.h"

#include "game/care/water/water_refill_animal.h"
#include "game/care/water/water_refill_hud.h"
#include "game/foundation/text/text_data.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Routine;
using engine::Until;

ENGINE_COMPONENT(WaterRefillContainer);

engine::Result<> WaterRefillContainer::Validate() const {
  if (GetNode().GetInChildren<WaterRefillHUD>()) return {};
  return engine::Error{"a child needs a WaterRefillHUD, without which the bowl never becomes ready"};
}

Routine WaterRefillContainer::OnAddContainerAnimal(EatFoodAnimalData pet) {
  if (!Admit(pet, &AnimalDataAccessor::InvertThirstyLv)) co_return;
  // The card shows the last thirsty pet added.
  if (pet._animalData) GetNode().GetInChildren<WaterRefillHUD>()->SetAccessor(pet._animalData);
  // A pet may be added before OnStartContainer has put the bowl down.
  co_await Until([this] { return !_containerObjects.empty(); });
  co_await Serve(pet, _containerObjects.front(), TakeOver<WaterRefillAnimal>(pet._animalObject),
                 /*rewardAtOnce=*/true);
}

Routine WaterRefillContainer::OnFullAnimalPut(Ref<Node> animal, int index) {
  constexpr float kDegreesApart = 90;
  constexpr float kBehindCamera = 0.5f;
  constexpr float kBesideCamera = 2.5f;
  // Index 0 sits at -90 degrees with 2.5, index 1 at 0 degrees with 0.5, and index 2 at 90 degrees
  // with 2.5.
  return SeatOut(animal, static_cast<float>(index - 1) * kDegreesApart, index == 1 ? kBehindCamera : kBesideCamera);
}

Routine WaterRefillContainer::OnStartContainer() {
  co_await Until([this] { return _initialized; });
  if (_containerObjects.empty()) {
    Ref<EatFoodContainerObject> bowl;
    if (_eatfoodLocation) bowl = _eatfoodLocation->PutFoodContainer(/*scale=*/1, /*large=*/false);
    if (!bowl) {
      // IsEmptyAnimals, which otherwise passes this callback on, is not started on this path.
      _finishNotify();
      co_return;
    }
    _containerObjects.push_back(bowl);
    bowl->SetFoodItemId(0);
  }

  if (!AreAllFinished()) co_await Wipe();
  // Cleared before OpenUI, which reports the start at once and so may set it again through
  // SetReadyContainers.
  _isCancel = false;
  StartRoutine(IsEmptyAnimals(_finishNotify));
  EatFoodHUD::Listeners listeners;
  listeners.start = Bind([this](bool) { SetReadyContainers(); });
  _eatfoodHUD->OpenUI(listeners);
}

void WaterRefillContainer::SetReadyContainers() {
  if (AreAllFinished()) {
    // Nobody is left to drink, so IsEmptyAnimals shows its message before clearing away.
    _isCancel = true;
  } else {
    ServeDishes();
  }
}

Routine WaterRefillContainer::IsEmptyAnimals(engine::Action finishNotify) {
  co_await WaitForAnimals();
  if (_isCancel) co_await _eatfoodHUD->OpenCommonDialog(TextData::GetText("Refill_Empty"));
  co_await ClearAway(std::move(finishNotify));
}

}  // namespace game
