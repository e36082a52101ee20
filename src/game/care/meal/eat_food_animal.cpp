// The meal itself, and what comes of it.

#include "game/care/meal/eat_food_animal.h"

#include "engine/scene/routine_slot.h"
#include "game/care/care_rewards.h"
#include "game/care/meal/screen/meal_controller.h"
#include "game/content/master/master.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/status/pet_info.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/save/user/user_data.h"

namespace game {

using engine::Routine;
using engine::Time;

namespace {

constexpr int kFavorite = 1;
constexpr int kVeryFavorite = 2;
constexpr const char* kExcitedState = "EatExcite";

// Only exactly 0 and exactly 1 count as all and nothing, so a dish at 0.01 is still a part.
AnimalMealResult ResultOf(float remain) {
  if (remain == 0) return AnimalMealResult::All;
  return remain == 1 ? AnimalMealResult::None : AnimalMealResult::Part;
}

}  // namespace

void EatFoodAnimal::SetContainerAnimal(engine::Ref<EatFoodContainerObject> dish, PetData record,
                                       engine::Action finishNotify) {
  _foodContainer = dish;
  _animalDataAccessor = std::move(record);
  _finishNotify = std::move(finishNotify);
  // Started last, because the routine reads the dish and the record and may call `_finishNotify`.
  ReplaceRoutine(*this, _actionRoutine, OnSetContainerAnimal());
}

Routine EatFoodAnimal::OnSetContainerAnimal() {
  co_await engine::Until([this] { return _initialized && _foodContainer; });
  const auto approach = _foodContainer->ReserveApproachPosition(GetNode().Position());
  if (!approach) {
    // With no free place the pet reports at once, so that the one who sent it is not left waiting
    // for a meal.
    NotifyFinish();
    co_return;
  }
  _reserveContainerID = approach->index;
  co_await ApproachContainer(*approach);
  co_await WaitReadyFoodContainer();
}

void EatFoodAnimal::CancelEatFood() {
  ClearRoutine(_actionRoutine);
  _animalAnimation->OnIdle();
}

void EatFoodAnimal::FinishEatFood() {
  ClearRoutine(_tiredRoutine);
  // The exchange clears the flag, so a second call does not take the panting off again.
  if (std::exchange(_isTired, false)) _animalAnimation->AddTired(false);
  AnimalThinkBase::AttachThink(GetNode(), _animalDataAccessor);
}

// A portion of 0.75 with a draw of 6 seconds gives 0.125 a second, or 0.25 if only 3 seconds are
// left. The floor of one second keeps the divisor above zero when the time has run out.
float EatFoodAnimal::PaceOf(float portion, Spread seconds, float timeLeft) {
  constexpr float kLeastSeconds = 1;
  return portion / std::min(seconds.Draw(), std::max(timeLeft, kLeastSeconds));
}

Routine EatFoodAnimal::EatFood(float actionTime) {
  constexpr Spread kEatingSeconds{5, 7};
  constexpr float kHurriedSpeed = 1.2f;
  // An unfilled dish gets no time, so the pet is done almost at once.
  const double end = Time::Now() + (_foodContainer->IsSetFoodItem() ? actionTime : 0);
  const auto timeLeft = [end] { return static_cast<float>(end - Time::Now()); };
  if (_isTired) _animalAnimation->AddTired(false);

  if (const auto food = Master::Food::GetParam(_foodContainer->FoodID())) {
    GetNode().Get<AnimalController>()->SetFoodDryWet(food->dryWet);
    if (const Appetite appetite = JudgeFood(); appetite.portion > 0) {
      if (appetite.hurried) _animalAnimation->RegisterAnimationSpeed(kExcitedState, kHurriedSpeed);
      co_await _animalAnimation->OnEat(appetite.excited);
      // The time left is read after the animation above, so a long show of joy makes the pet eat
      // faster, not finish later.
      co_await EatPortion(appetite.portion, PaceOf(appetite.portion, kEatingSeconds, timeLeft()));
    }
  }

  co_await _animalAnimation->OnIdle();
  // A pet that eats quickly, or not at all, sits out the rest: done after 7 of 10 seconds, it
  // waits 3 more.
  co_await engine::Seconds(timeLeft());
  // The place is given back before the notice goes out, and the id is reset so that it can't be
  // used afterwards.
  _foodContainer->ReleaseApproach(std::exchange(_reserveContainerID, kNoApproach));
  NotifyFinish();
  UserData::DoAutoSave();
}

EatFoodAnimal::Appetite EatFoodAnimal::JudgeFood() {
  constexpr int kNearlyFull = 3;
  constexpr int kFull = 4;
  constexpr float kRoomForATreat = 0.75f;
  constexpr float kRoomForPlainFood = 0.5f;
  // Without a record the defaults apply: a whole portion, without excitement or hurry.
  if (!_animalDataAccessor) return {};

  // Kept for `GetResultText`, which so tells the liking as it was when the meal began.
  _favorite = _animalDataAccessor->FoodFavorite(_foodContainer->FoodID());
  Appetite appetite{.excited = _favorite >= kFavorite, .hurried = _favorite == kVeryFavorite};
  const int fullness = _animalDataAccessor->FullLv();
  // At level 3 a pet eats 0.75 of a food it likes and 0.5 of another; at level 4 nothing, and
  // below 3 all of it.
  if (fullness == kNearlyFull) appetite.portion = appetite.excited ? kRoomForATreat : kRoomForPlainFood;
  if (fullness == kFull) appetite.portion = 0;
  return appetite;
}

Routine EatFoodAnimal::EatPortion(float portion, float pace) {
  const auto card = PetInfo::OnScreen<MealController>();
  // The condition itself does the eating. It counts on a dish that starts at 1: a portion of 0.75
  // ends once 0.25 or less remains.
  while (_foodContainer->DecreaseContents(pace * Time::Delta(), _reserveContainerID) > 1 - portion) {
    co_await engine::NextFrame();
  }
  _animalAnimation->UnregisterAnimationSpeed(kExcitedState);
  // Entered once for the meal, however large the portion was.
  if (_animalDataAccessor) _animalDataAccessor->EatFood(_foodContainer->FoodID());
  if (card) card->DispStateFullEffect(PetInfo::StateFullType::Food);
}

void EatFoodAnimal::GiveReward() {
  if (!_animalDataAccessor || !_foodContainer) return;
  const float remain = _foodContainer->GetRemainContents();
  const float correct = UserData::GetMealResultCorrect(ResultOf(remain));
  const int like = _animalDataAccessor->FoodFavorite(_foodContainer->FoodID());
  RewardCare(*_animalDataAccessor, PointActionType::Food,
             {.level = _foodContainer->GetFoodLevel(), .likeCount = like, .correct = correct});
  // A dish with food left still earns the reward above but does not count for the achievement.
  if (remain <= 0) CountCare(AchievementType::Meal);
}

std::string EatFoodAnimal::GetResultText() const {
  constexpr const char* kTextByLiking[] = {"Meal_DialogResult00", "Meal_DialogResult01", "Meal_DialogResult02"};
  // `_favorite` picks the text, so it must stay within 0 to 2. It is 0 if the food was never
  // judged.
  return TextData::Format(kTextByLiking[_favorite], _animalDataAccessor ? _animalDataAccessor->data.name : "");
}

}  // namespace game
