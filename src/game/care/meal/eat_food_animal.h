#pragma once

#include <memory>
#include <string>

#include "game/care/meal/dishes/eat_food_container_object.h"
#include "game/pet/moves/animal_animation_neck.h"
#include "game/pet/moves/lottery.h"

namespace game {

class AnimalDataAccessor;

/// A pet at its meal: it walks to the dish, waits beside it until the player has chosen, and eats as much as its
/// hunger and its taste allow.
class EatFoodAnimal : public AnimalAnimationNeck {
 public:
  using PetData = std::shared_ptr<AnimalDataAccessor>;

  /// Sends the pet to the dish. `finishNotify` runs once, when it has eaten or has found no room. A pet without a
  /// record eats everything and gains nothing.
  virtual void SetContainerAnimal(engine::Ref<EatFoodContainerObject> dish, PetData record,
                                  engine::Action finishNotify);
  void CancelEatFood();

  virtual bool IsEatResult() const { return _foodContainer && _foodContainer->IsSetFoodItem(); }
  virtual void GiveReward();
  virtual std::string GetResultText() const;
  engine::Node& GetResultFocus() const { return _foodContainer ? _foodContainer->GetNode() : GetNode(); }
  /// Gives the pet its mind back.
  virtual void FinishEatFood();

 protected:
  static constexpr int kNoApproach = -1;

  /// All that the pet does once it stands at the dish.
  virtual engine::Routine WaitReadyFoodContainer();
  void NotifyFinish() { std::exchange(_finishNotify, {})(); }
  /// Portions a second, so that `portion` takes a draw of `seconds`, or `timeLeft` if that is less.
  static float PaceOf(float portion, Spread seconds, float timeLeft);

  engine::Ref<EatFoodContainerObject> _foodContainer;
  PetData _animalDataAccessor;
  int _reserveContainerID = kNoApproach;

 private:
  struct Appetite {
    float portion = 1;
    bool excited = false;
    bool hurried = false;
  };

  engine::Routine OnSetContainerAnimal();
  engine::Routine ApproachContainer(EatFoodContainerObject::Approach approach);

  engine::Routine OnTiredControll();
  engine::Routine IdleStayContainer();
  engine::Routine SitStayContainer();
  engine::Routine StampStayContainer();
  /// Looks at the player until the dish is ready or the time is up, and keeps looking until `StopNeck`.
  engine::Routine WatchPlayer(Spread seconds);
  bool IsDog() const;

  engine::Routine EatFood(float actionTime);
  Appetite JudgeFood();
  engine::Routine EatPortion(float portion, float pace);

  engine::Action _finishNotify;
  engine::Routine _actionRoutine;
  engine::Routine _tiredRoutine;
  bool _isTired = false;  ///< Panting.
  int _favorite = 0;      ///< How well the pet liked the food when it began: 0 to 2.
};

/// Takes a pet a few steps away from its dish, and then gives it its mind back.
class EatFoodAnimalLeave final : public AnimalMoveCommon {
 public:
  void StartLeave(std::shared_ptr<AnimalDataAccessor> record);

 private:
  engine::Routine OnStartLeave();

  std::shared_ptr<AnimalDataAccessor> _animalDataAccessor;
};

}  // namespace game
