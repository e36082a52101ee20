#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/foundation/flow/event_notifier.h"

namespace game {

class AnimalDataAccessor;
class MealController;

/// The meal's screen. It makes the food window, passes on what the player chooses there, and shows the popups.
class EatFoodHUD : public engine::Component {
 public:
  /// A pet's index is its place in the order of `AddAnimal`.
  struct Listeners {
    engine::Callback<void(int petIndex, int foodId)> changeFood;
    engine::Callback<void(int petIndex)> changeFocus;  ///< In every frame; -1 while the start button is current.
    engine::Callback<void(bool decided)> start;        ///< Ends the choice.
  };

  void Declare(engine::Fields& fields) override { fields.Required("uiTemplate", UITemplate); }

  void AddAnimal(std::shared_ptr<AnimalDataAccessor> record);
  virtual void OpenUI(Listeners listeners);
  /// Ends when the window has faded, or after a second.
  virtual engine::Routine OnCloseUI();

  /// Both end when the player has closed the popup.
  engine::Routine OpenCommonDialog(std::string text);
  engine::Routine OpenResult(std::string text) { return OpenCommonDialog(std::move(text)); }

 protected:
  /// Takes the new copy of `UITemplate`, before that has started.
  virtual void GetInstanceController(engine::Node& window);
  virtual engine::Routine UpdateSelectFood(Listeners listeners);

  engine::Routine _updateUI;  ///< The window is made once this is held.

 private:
  struct EatFoodHUDAnimalData {
    int _selected;  ///< The food that was last passed on.
    std::shared_ptr<AnimalDataAccessor> _accessor;
  };

  void Update() override;
  void FillStatusCards();
  void PassOnChoices(const Listeners& listeners);

  std::shared_ptr<engine::Template> UITemplate;  ///< Dropped once it has been copied.
  engine::Ref<MealController> _mealController;
  std::vector<EatFoodHUDAnimalData> _animalData;
};

}  // namespace game
