#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/content/params/walkway_params.h"
#include "game/walk/pet/walkway_animal.h"
#include "game/walk/pet/walkway_set_up.h"

namespace engine {
class Collider;
}

namespace game {

class AnimalDataAccessor;
class WalkwayAnimal;
class WalkwayAnimalController;
class WalkwayHUD;
class WalkwayRopeLead;
class WalkwayRouteManager;

/// Owns one walk: finds the scene's routes and ground, gives the pet its walking move, draws the walk's goals, its
/// points and its treasures, wires the pet, the steering, the leash, the points and the screen together, runs the
/// tutorial and the start dialog, and asks at the end whether to go home.
class WalkwayManager final : public engine::Component, public WalkwaySetUp {
 public:
  // The pet holds its walk by what it asks of it, which is this component, with its life and its node.
  engine::Lifetime Life() const override { return Component::Life(); }
  engine::Node& GetNode() const override { return Component::GetNode(); }
  static constexpr char kBundle[] = "walkway_manager";
  static constexpr char kAsset[] = "WalkwayManager";

  using PetData = std::shared_ptr<AnimalDataAccessor>;

  void Declare(engine::Fields& fields) override;

  /// `pointName` empty, `routeNumber` and `startPoint` negative draw them.
  void StartWalkway(engine::Ref<engine::Node> animal, PetData accessor, std::string pointName, int routeNumber,
                    int startPoint, engine::Action finishNotify);
  /// Draws a treasure of the group, or of a random group when there is none such. Answers the reward kind, 0 to 3, and
  /// its amount; -1 and 0 for nothing.
  int LotteryTreasure(int groupID, int& itemNum) const override;
  /// The sets of points of which each walk draws one.
  const std::vector<std::string>& PointSetNames() const { return _walkwayPointNames; }

  std::shared_ptr<engine::Template> WalkwayPointManagerObject;
  WalkwayTuning Tuning;

 private:
  void OnCreate() override;
  engine::Routine OnStartWalkway();
  /// The route of the requested key, drawing one when none was asked for; null when the scene has none left.
  engine::Ref<WalkwayRouteManager> ChooseRoute();
  engine::Routine LotteryPurpose();
  engine::Routine LotteryPoint();
  engine::Routine LoadTreasureFile();
  engine::Routine OnPreviousStartWalkway();
  engine::Routine OnFinishWalkway();
  engine::Routine WaitForTable(std::string id);
  void OnFinishDialogAnswered(bool yes);
  void StartWalking(bool first);
  /// Ends a walk that cannot begin: says why, gives the pet its mind back and goes home.
  void GiveUp(std::string_view why);

  std::vector<std::string> _walkwayPointNames{""};
  bool _initialized = false;
  engine::Ref<WalkwayAnimal> _walkwayAnimal;
  engine::Ref<WalkwayAnimalController> _walkwayController;
  engine::Ref<WalkwayHUD> _walkwayHUD;
  engine::Ref<WalkwayRopeLead> _walkwayLead;
  engine::Ref<engine::Node> _targetAnimal;
  PetData _animalDataAccessor;
  int _routeNumber = -1;
  int _startPoint = -1;
  std::string _walkwayPointName;
  std::map<int, std::vector<WalkwayTreasureParam>> _walkwayTreasure;
  std::vector<int> _treasureGroups;  ///< The keys of `_walkwayTreasure`, in the table's order.
  engine::Action _finishNotify;
  std::map<int, engine::Ref<WalkwayRouteManager>> _walkwayRoute;
  std::vector<int> _routeOrder;  ///< The keys of `_walkwayRoute`, in the order they were found.
  std::vector<engine::Ref<engine::Collider>> _sceneColliders;

  WalkwayPurposeParam _purpose;
  std::shared_ptr<const WalkwayPointParamSO> _pointSet;
  std::shared_ptr<engine::DataAsset> _table;
  bool _thinkDetached = false;
  bool _gaveUp = false;
};

}  // namespace game
