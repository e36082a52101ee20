// What a pet does beside its dish while the player chooses.

#include "engine/scene/routine_slot.h"
#include "game/care/meal/eat_food_animal.h"
#include "game/foundation/flow/until_or_seconds.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {

using engine::Routine;

namespace {

constexpr Spread kPatientSeconds{10, 12};
constexpr Spread kStampingSeconds{5, 7};

}  // namespace

Routine EatFoodAnimal::WaitReadyFoodContainer() {
  constexpr int kLots = 100;
  constexpr std::array kStays = {&EatFoodAnimal::IdleStayContainer, &EatFoodAnimal::SitStayContainer,
                                 &EatFoodAnimal::StampStayContainer};
  ReplaceRoutine(*this, _tiredRoutine, OnTiredControll());
  while (!_foodContainer->IsReady()) {
    // Draws from 0 to 99 are shared out by remainder, which gives the three stays 34, 33 and 33
    // lots.
    const auto stay = kStays[engine::Random::Range(0, kLots) % kStays.size()];
    co_await (this->*stay)();
    // The stamping stay returns at once for a pet that is no dog; without this frame the loop
    // could spin without a pause.
    co_await engine::NextFrame();
  }
  // Stops the switching but leaves `_isTired` as it stands, from which `EatFood` knows whether to
  // end the panting.
  ClearRoutine(_tiredRoutine);
  co_await EatFood(_foodContainer->GetActionTime());
}

Routine EatFoodAnimal::OnTiredControll() {
  constexpr Spread kFirstSeconds{-0.2f, 1.5f};
  constexpr Spread kPantingSeconds{4, 6};
  constexpr Spread kCalmSeconds{3, 5};
  co_await engine::Seconds(kFirstSeconds.Draw());
  // Runs on for a dog until the routine is cleared, panting first and then calm by turns. For
  // other pets it ends here.
  while (IsDog()) {
    _isTired = !_isTired;
    _animalAnimation->AddTired(_isTired);
    co_await engine::Seconds((_isTired ? kPantingSeconds : kCalmSeconds).Draw());
  }
}

Routine EatFoodAnimal::IdleStayContainer() {
  co_await _animalAnimation->OnIdle();
  co_await WatchPlayer(kPatientSeconds);
  StopNeck();
}

Routine EatFoodAnimal::SitStayContainer() {
  co_await _animalAnimation->OnSit();
  co_await WatchPlayer(kPatientSeconds);
  // Gets up only for a ready dish. If just the time ran out, the pet stays seated and the next
  // stay sets its pose.
  if (_foodContainer->IsReady()) co_await _animalAnimation->OnIdle();
  StopNeck();
}

Routine EatFoodAnimal::StampStayContainer() {
  if (!IsDog()) co_return;
  co_await _animalAnimation->OnIdle();
  // The dish is not checked during the stamping, so a choice made meanwhile takes effect only
  // afterwards.
  co_await _animalAnimation->OnStamp();
  co_await WatchPlayer(kStampingSeconds);
  StopNeck();
  co_await _animalAnimation->OnIdle();
}

Routine EatFoodAnimal::WatchPlayer(Spread seconds) {
  StartNeckToMainCamera();
  co_await UntilOrSeconds(seconds.Draw(), [this] { return _foodContainer->IsReady(); });
}

// A pet without a record is no dog here, and so neither pants nor stamps.
bool EatFoodAnimal::IsDog() const { return _animalDataAccessor && _animalDataAccessor->data.animal == Animal::Dog; }

}  // namespace game
