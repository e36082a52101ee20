/*
 * Makes a pet drink: it waits for the bowl, lowers the pet's head, then takes a sip each frame
 * from both the bowl and the thirst in the pet's record until that thirst is gone. Only then does
 * it report the finish and save. The reward and the walk away are separate calls.
 */
#include "game/care/water/water_refill_animal.h"

#include "game/care/care_rewards.h"
#include "game/menus/status/pet_info.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/save/user/user_data.h"

namespace game {

using engine::Routine;
using engine::Time;

Routine WaterRefillAnimal::WaitReadyFoodContainer() {
  co_await engine::Until([this] { return _foodContainer->IsReady(); });
  co_await WaterRefill(_foodContainer->GetActionTime());
}

Routine WaterRefillAnimal::WaterRefill(float actionTime) {
  constexpr Spread kDrinkingSeconds{5, 6};
  constexpr float kThirstsInABowl = 3;
  const auto cards = PetInfo::All();  // The main menu's card as well as the screen's.
  // Fixed before the head goes down, so that time counts against the drinking. With an actionTime
  // of 8 and 1.5 seconds of lowering, PaceOf gets 6.5.
  const double end = Time::Now() + actionTime;
  co_await LowerHead();

  const float pace = PaceOf(1, kDrinkingSeconds, static_cast<float>(end - Time::Now()));
  for (;;) {
    const float sip = pace * Time::Delta();
    // The sip is in units of thirst, and a bowl holds three: a sip of 0.03 takes 0.01 of the
    // contents.
    _foodContainer->DecreaseContents(sip / kThirstsInABowl, _reserveContainerID);
    if (IncreaseAnimalStomach(sip)) break;
    for (const auto& card : cards) {
      if (card) card->DispStateEffect(PetInfo::StateFullType::Moisure);
    }
    co_await engine::NextFrame();
  }

  co_await _animalAnimation->OnIdle();
  NotifyFinish();
  for (const auto& card : cards) {
    if (card) card->DispStateFullEffect(PetInfo::StateFullType::Moisure);
  }
  UserData::DoAutoSave();
}

Routine WaterRefillAnimal::LowerHead() {
  constexpr float kSecondsToTheWater = 0.2f;
  constexpr float kStirPerSecond = 0.001f;  // Takes next to nothing, but starts the ripples.
  const double start = Time::Now();
  const Report lapping = _animalAnimation->OnDrink();
  while (!lapping.HasCome()) {
    // The stirring starts 0.2 seconds in; a pet that laps sooner causes none.
    if (Time::Now() - start > kSecondsToTheWater) {
      _foodContainer->DecreaseContents(kStirPerSecond * Time::Delta(), _reserveContainerID);
    }
    co_await engine::NextFrame();
  }
}

bool WaterRefillAnimal::IncreaseAnimalStomach(float amount) {
  // A pet without a record counts as done, which ends the drinking loop at its first sip.
  if (!_animalDataAccessor) return true;
  _animalDataAccessor->AddThrirsty(-amount);
  return _animalDataAccessor->data.thrirsty <= 0;
}

void WaterRefillAnimal::GiveReward() {
  if (!_animalDataAccessor || !_foodContainer) return;
  RewardCare(*_animalDataAccessor, PointActionType::Water, {});
  if (_animalDataAccessor->data.thrirsty <= 0) CountCare(AchievementType::Water);
}

void WaterRefillAnimal::FinishEatFood() {
  // This move is gone by the time that the next one starts.
  const auto leave = [record = _animalDataAccessor](EatFoodAnimalLeave& move) { move.StartLeave(record); };
  AnimalMoveManager::GetMoveManager(GetNode()).ChangeAnimalMove<EatFoodAnimalLeave>(engine::Unowned(leave));
}

}  // namespace game
