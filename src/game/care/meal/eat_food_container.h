#pragma once

#include <span>

#include "game/care/meal/dishes/eat_food_container_location.h"
#include "game/care/meal/eat_food_animal.h"
#include "game/care/meal/eat_food_camera.h"
#include "game/care/meal/screen/eat_food_hud.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/pet/moves/simple_moves.h"

namespace game {

struct EatFoodAnimalData {
  engine::Ref<engine::Node> _animalObject;
  std::shared_ptr<AnimalDataAccessor> _animalData;
  engine::Action _finishNotify;
};

/// Runs a meal: lays a dish for each hungry pet, lets the player choose, takes the food from the stock, and rewards
/// the pets when all have eaten. The owner copies the template, adds the pets and starts it, and destroys the copy
/// when it has finished.
class EatFoodContainer : public engine::Component {
 public:
  using PetData = std::shared_ptr<AnimalDataAccessor>;

  static constexpr const char* kBundle = "eat_food_container";
  static constexpr const char* kAsset = "EatFoodContainer";

  /// `finishNotify` runs when this pet is done, or is found to take no part.
  void AddContainerAnimal(engine::Ref<engine::Node> animal, PetData accessor, engine::Action finishNotify = {});
  void AddContainerAnimal(std::span<const EatFoodAnimalData> animals);
  void StartContainer(engine::Action finishNotify);

  bool IsGoShop = false;  ///< There was no food, and the player wants to buy some.

 protected:
  /// Above this level of a need, a pet wants nothing.
  static constexpr int kSatedAbove = 3;
  static constexpr Spread kActionSeconds{7, 12};

  virtual engine::Routine OnStartContainer();
  virtual engine::Routine OnAddContainerAnimal(EatFoodAnimalData pet);
  /// Moves a pet that takes no part out of the way, and calls it to the player.
  virtual engine::Routine OnFullAnimalPut(engine::Ref<engine::Node> animal, int index);
  virtual void SetReadyContainers();
  /// Waits for the pets, and then ends the mode.
  virtual engine::Routine IsEmptyAnimals(engine::Action finishNotify);

  /// Counts the pet in, and gives it its place on the screen if the `need` that this care fills is not sated. False
  /// when that is all that there is to do for it.
  bool Admit(const EatFoodAnimalData& pet, int (AnimalDataAccessor::*need)() const);
  /// Once the screen is covered, gives an admitted pet the move that `takeOver` changes it to, at `dish`, and counts it
  /// out when it has done. With `rewardAtOnce` it is then rewarded and sent off; otherwise the results wait for all.
  engine::Routine Serve(EatFoodAnimalData pet, engine::Ref<EatFoodContainerObject> dish, engine::Routine takeOver,
                        bool rewardAtOnce);
  void CountFinished(const engine::Action& finishNotify);
  bool AreAllFinished() const { return _finishEatFoodCount >= std::ssize(_eatAnimals); }
  /// Puts the pet behind the camera, `degrees` aside: by the camera's own distance from the dish unless one is given.
  engine::Routine SeatOut(engine::Ref<engine::Node> animal, float degrees, std::optional<float> distance);
  /// Ends when the screen is covered.
  engine::Routine Wipe();
  /// Readies every dish with the same time, and turns the camera to them.
  void ServeDishes();
  engine::Routine WaitForAnimals();
  engine::Routine ClearAway(engine::Action finishNotify);

  /// Cuts the pet to the idle, whatever it was doing, and ends when it has that move. A pet still walking away from
  /// the last dish gives itself its mind back when it gets there, which may be while this dish was laid: the idle ends
  /// that walk, and the mind goes again.
  template <class Move>
  static engine::Routine TakeOver(engine::Ref<engine::Node> animal) {
    co_await ForceMove<AnimalMoveForceIdle>(animal);
    AnimalThinkBase::DetachThink(animal);
    co_await ForceMove<Move>(animal);
  }

  engine::Ref<EatFoodCamera> _eatfoodCamera;
  engine::Ref<EatFoodHUD> _eatfoodHUD;
  engine::Ref<EatFoodContainerLocation> _eatfoodLocation;
  bool _initialized = false;
  Report _covered;  ///< Comes once the wipe has covered the screen.
  bool _isCancel = false;
  engine::Action _finishNotify;
  std::vector<engine::Ref<EatFoodContainerObject>> _containerObjects;  ///< By the screen's index of each hungry pet.

 private:
  template <class Move>
  static engine::Routine ForceMove(engine::Ref<engine::Node> animal) {
    const Report started;
    const auto send = [started](Move&) { started.Send(); };
    AnimalMoveManager::GetMoveManager(*animal).ChangeAnimalMoveForce<Move>(engine::Unowned(send));
    co_await started;
  }

  void Start() override;
  void FocusOn(int dishIndex);
  void OnChangeFood(int petIndex, int foodId);
  void OnChangeFocus(int petIndex);
  void OnChoiceEnded(bool decided);
  engine::Routine ShowResult(engine::Ref<EatFoodAnimal> eater);

  std::vector<engine::Ref<engine::Node>> _eatAnimals;  ///< Every pet that was added.
  std::vector<EatFoodAnimalData> _diners;              ///< Those that have a dish, and no mind until the end.
  int _focusTargetIndex = 0;
  int _finishEatFoodCount = 0;
};

}  // namespace game
