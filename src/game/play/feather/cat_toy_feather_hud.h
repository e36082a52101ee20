#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/foundation/flow/event_notifier.h"

namespace engine {
class Canvas;
class Template;
}  // namespace engine

namespace game {

class AnimalDataAccessor;
class ToyFeatherController;

/// The mode's only way to the feather menu: it makes the menu on its first frame, fills its pet card, refreshes the
/// wear, runs the choice of a wand and the break dialog and closes the menu. It also draws the claw marks of a swat.
///
/// Every call waits for the menu or does nothing without it; at most one of its routines runs at a time.
class CatToyFeatherHUD final : public engine::Component {
 public:
  using SelectCallback = engine::Callback<void(int)>;
  using FinishCallback = engine::Callback<void(bool)>;

  enum class ScratchType { LEFT, RIGHT, BOTH };

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  /// The menu's template; made once, then let go. (Not the wand, whatever the name says.)
  std::shared_ptr<engine::Template> CatToyFeatherObject;
  /// One claw mark: an image whose animator's "start" shows it and fades it out.
  std::shared_ptr<engine::Template> ScreenScratch;
  std::array<engine::Vec2, 2> LeftScratchPosition{};  ///< Opposite corners, in the canvas's units.
  engine::Vec2 LeftScratchRotation;                   ///< Degrees, least and most.
  std::array<engine::Vec2, 2> RightScratchPosition{};
  engine::Vec2 RightScratchRotation;

  engine::Ref<ToyFeatherController> Menu() const { return _featherController; }

  void SetFeatherAnimal(std::shared_ptr<AnimalDataAccessor> accessor);
  void UpdateDurable();
  /// Reports the menu's selection once, then `finish`.
  void InitializeToySelect(SelectCallback change, engine::Action finish);
  /// Opens the item window, reports every change of selection while it is open, and closes it.
  void SelectFeatherToy(SelectCallback change, engine::Action finish);
  void ShowAttack(ScratchType type);
  void FinishFeatherHUD(FinishCallback done);
  /// `finish` runs once the player has closed the dialog; for a wand used up, after the menu has chosen another.
  void StartBreakToyDialog(bool usedUp, engine::Action finish);

 private:
  void Start() override;
  void Update() override;

  void StartStateRoutine(engine::Routine routine);
  engine::Routine OnInitializeToySelect(SelectCallback change, engine::Action finish);
  engine::Routine OnSelectFeatherToy(SelectCallback change, engine::Action finish);
  engine::Routine OnFinishFeatherHUD(FinishCallback done);
  engine::Routine OnStartBreakToyDialog(bool usedUp, engine::Action finish);
  void OnMenuFaded(const EventArg&) { _menuFaded = true; }
  void PlaceScratch(engine::Node& mark, bool left);

  engine::Ref<ToyFeatherController> _featherController;
  engine::Ref<engine::Canvas> _scratchCanvas;
  std::vector<engine::Ref<engine::Node>> _scratchInstance;
  std::shared_ptr<AnimalDataAccessor> _animalAccessor;
  engine::Routine _stateRoutine;
  bool _menuFaded = false;
};

}  // namespace game
