/*
 * Brings a walk up as one chain of awaited steps in OnStartWalkway, then alternates between
 * walking and the question whether to end it. The steps share members: WaitForTable leaves its
 * result in `_table`, and the draws keep theirs in `_purpose`, `_pointSet` and the treasure maps.
 * A step that fails calls GiveUp, which sets `_gaveUp`, and the chain tests that flag after
 * awaiting each draw or load. Once walking, the steering's finish callback starts OnFinishWalkway,
 * and the answer in OnFinishDialogAnswered either resumes through StartWalking or ends the walk
 * and records its distance.
 */
#include "game/walk/setup/walkway_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "game/content/master/asset_bundle_utils.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/flow/report.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/progress/tutorial/tutorial.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"
#include "game/walk/hud/walkway_hud.h"
#include "game/walk/leash/walkway_rope_lead.h"
#include "game/walk/pet/walkway_animal.h"
#include "game/walk/points/walkway_point_manager.h"
#include "game/walk/points/walkway_route_manager.h"
#include "game/walk/steering/walkway_animal_controller.h"

namespace game {

using engine::Node;
using engine::Random;
using engine::Ref;
using engine::Routine;

ENGINE_COMPONENT(WalkwayManager);

void WalkwayManager::Declare(engine::Fields& fields) {
  fields.Required("WalkwayPointManagerObject", WalkwayPointManagerObject);
  fields("WalkSpeed", Tuning.WalkSpeed);
  fields("DashSpeed", Tuning.DashSpeed);
  fields("InterruptRun", Tuning.InterruptRun);
  fields("StaminaConsumeRate", Tuning.StaminaConsumeRate);
  fields("StaminaRecoverRate", Tuning.StaminaRecoverRate);
  fields("StanimaRecoverRest", Tuning.StanimaRecoverRest);
  fields("StaminaRecoverWait", Tuning.StaminaRecoverWait);
  fields("TiredTime", Tuning.TiredTime);
  fields("JoyfulTimeReset", Tuning.JoyfulTimeReset);
  fields("AdressIntervalReset", Tuning.AdressIntervalReset);
  fields("GratificationUnit_Walk", Tuning.GratificationUnit_Walk);
  fields("GratificationUnit_Dash", Tuning.GratificationUnit_Dash);
  fields("GratificationUnit_Rest", Tuning.GratificationUnit_Rest);
  fields("DirtyDemeritTime", Tuning.DirtyDemeritTime);
  fields.Required("_walkwayPointNames", _walkwayPointNames);
}

void WalkwayManager::OnCreate() {
  for (const auto& collider : engine::Scenes::FindComponents<engine::Collider>()) _sceneColliders.push_back(collider);
  for (const auto& route : engine::Scenes::FindComponents<WalkwayRouteManager>()) {
    // A negative index is skipped because a negative `_routeNumber` means that a route is to be
    // drawn. Of two routes with the same index the first one found stays, so `_routeOrder` holds
    // each key once.
    if (route->RouteIndex < 0 || _walkwayRoute.contains(route->RouteIndex)) continue;
    _walkwayRoute[route->RouteIndex] = route;
    _routeOrder.push_back(route->RouteIndex);
  }
  for (const auto& statues : engine::Scenes::FindComponents<WalkwayPointManager_Statue>()) {
    // Colliders on inactive children count too. The search keeps those that the first loop already
    // took from entering the list twice.
    for (const auto& collider : statues->GetNode().GetAllInChildren<engine::Collider>(engine::Inactive::Include)) {
      if (std::ranges::find(_sceneColliders, collider) == _sceneColliders.end()) _sceneColliders.push_back(collider);
    }
  }
  _walkwayController = GetNode().Get<WalkwayAnimalController>();
  _walkwayLead = GetNode().Get<WalkwayRopeLead>();
  _walkwayHUD = GetNode().GetInChildren<WalkwayHUD>();
  _initialized = true;
}

void WalkwayManager::StartWalkway(Ref<Node> animal, PetData accessor, std::string pointName, int routeNumber,
                                  int startPoint, engine::Action finishNotify) {
  _targetAnimal = animal;
  _animalDataAccessor = std::move(accessor);
  _walkwayPointName = std::move(pointName);
  _routeNumber = routeNumber;
  _startPoint = startPoint;
  _finishNotify = std::move(finishNotify);
  // The routine takes no arguments and reads the members above, so they must be set before it
  // starts.
  StartRoutine(OnStartWalkway());
}

void WalkwayManager::GiveUp(std::string_view why) {
  engine::LogError("The walk cannot begin: {0}. It goes back to the room.", why);
  _gaveUp = true;
  // The mind goes back only if this walk detached it, since GiveUp can also run before
  // DetachThink, when there is no pet.
  if (_thinkDetached && _targetAnimal) AnimalThinkBase::AttachThink(_targetAnimal, _animalDataAccessor, false);
  _finishNotify();
}

Routine WalkwayManager::WaitForTable(std::string id) {
  // Clearing the slot first keeps an earlier table from passing for this one if the load yields
  // nothing. There is one slot for all loads, so callers must await them one at a time and cast
  // `_table` before the next.
  _table = nullptr;
  const Report loaded;
  AssetBundleUtils::LoadWalkwayData(id, Bind([this, loaded](std::shared_ptr<engine::DataAsset> table) {
                                      _table = std::move(table);
                                      loaded.Send();
                                    }));
  co_await loaded;
}

Ref<WalkwayRouteManager> WalkwayManager::ChooseRoute() {
  // The caller must have checked that the scene has a route, as the draw indexes `_routeOrder`
  // directly. With keys 2 and 5, a request for 7 finds nothing and falls through to route 2, or to
  // 5 if route 2 is gone by then.
  if (_routeNumber < 0) _routeNumber = _routeOrder[Random::Range(0, static_cast<int>(_routeOrder.size()))];
  Ref<WalkwayRouteManager> route = _walkwayRoute.contains(_routeNumber) ? _walkwayRoute[_routeNumber] : nullptr;
  // A key that the scene lacks takes the first route that it has.
  for (size_t i = 0; !route && i < _routeOrder.size(); ++i) route = _walkwayRoute[_routeOrder[i]];
  return route;
}

Routine WalkwayManager::OnStartWalkway() {
  // StartWalkway may be called before OnCreate has collected the routes, the colliders and the
  // sibling components.
  co_await engine::Until([this] { return _initialized; });
  if (!_targetAnimal) co_return GiveUp("there is no pet");
  _thinkDetached = AnimalThinkBase::DetachThink(_targetAnimal);
  AnimalMoveManager::GetMoveManager(*_targetAnimal)
      .ChangeAnimalMoveForce<WalkwayAnimal>(Bind([this](WalkwayAnimal& move) { _walkwayAnimal = move; }));
  // The move arrives through the callback, perhaps frames later. Testing the pet as well ends the
  // wait if it disappears before its move is made.
  co_await engine::Until([this] { return _walkwayAnimal || !_targetAnimal; });
  if (!_targetAnimal) co_return GiveUp("the pet is gone");

  // Drops colliders that are gone and those of the pet itself, so that the list it receives holds
  // only its surroundings. The pet's node is compared separately from the nodes within it.
  std::erase_if(_sceneColliders, [this](const Ref<engine::Collider>& collider) {
    return !collider || collider->GetNode().IsWithin(*_targetAnimal) || &collider->GetNode() == _targetAnimal.Get();
  });
  WalkwayAnimal& pet = *_walkwayAnimal;
  pet.Tuning = Tuning;
  pet.SetWalkwayAnimal(*this, _animalDataAccessor, _sceneColliders);

  co_await LotteryPurpose();
  if (_gaveUp) co_return;
  co_await LotteryPoint();
  if (_gaveUp) co_return;
  co_await LoadTreasureFile();
  if (_gaveUp) co_return;
  // The loads took frames, in which the pet may have gone.
  if (!_walkwayAnimal) co_return GiveUp("the pet is gone");

  if (_walkwayRoute.empty()) co_return GiveUp("the scene has no route");
  const Ref<WalkwayRouteManager> route = ChooseRoute();
  if (!route) co_return GiveUp("its routes are gone");

  if (WalkwayPointManagerObject) {
    Node& points = engine::Instantiate(*WalkwayPointManagerObject, &GetNode());
    if (const auto manager = points.Get<WalkwayPointManager>())
      manager->StartWalkwayPoint(route, _walkwayAnimal, _pointSet);
  }
  if (_walkwayController) {
    // The pet goes in before the route, because the steering's route set-up moves the pet it knows
    // to the starting place.
    _walkwayController->SetWalkwayAnimal(_walkwayAnimal);
    _walkwayController->SetWalkwayRoute(route, route->GetRouteStartRange(_startPoint));
  }
  _walkwayAnimal->SetWalkwayTargetValues(_purpose);
  if (_walkwayHUD) StartRoutine(_walkwayHUD->OnSetWalkwayTargetValues(_purpose));
  if (_walkwayLead) _walkwayLead->SetWalkwayAnimal(_walkwayAnimal);

  EventNotifier::Notify(Event::Scene_OnFinishedLoading);
  if (UserData::PlayTutorial(TutorialType::Walk)) {
    const Report played;
    Tutorial::Play(TutorialType::Walk, played.Sender(), {}, "Button_Minus_HowToPlay");
    co_await played;
  }
  co_await OnPreviousStartWalkway();
}

Routine WalkwayManager::LotteryPurpose() {
  co_await WaitForTable("walkwaypurposeparam");
  const auto table = std::dynamic_pointer_cast<const WalkwayPurposeParamSO>(_table);
  if (!table || table->Params().empty()) co_return GiveUp("the table of its purposes is missing or empty");
  const auto& rows = table->Params();
  // An even draw: one is taken off per row until `r` is no longer above zero. With four rows and r
  // = 2.3 it goes 1.3, 0.3, -0.7, which picks the third. Starting from the last row leaves
  // `_purpose` set even if the loop were to pick none.
  float r = Random::Range(0.0f, static_cast<float>(rows.size()));
  _purpose = rows.back();
  for (const WalkwayPurposeParam& row : rows) {
    r -= 1;
    if (r > 0) continue;
    _purpose = row;
    break;
  }
}

Routine WalkwayManager::LotteryPoint() {
  // A name passed by the caller wins; only an empty one is replaced by a draw. The table's id is
  // the name with "Param" appended, so "Park" loads "ParkParam".
  if (_walkwayPointName.empty() && !_walkwayPointNames.empty()) {
    _walkwayPointName = _walkwayPointNames[Random::Range(0, static_cast<int>(_walkwayPointNames.size()))];
  }
  if (_walkwayPointName.empty()) co_return GiveUp("it has no set of points");
  co_await WaitForTable(_walkwayPointName + "Param");
  _pointSet = std::dynamic_pointer_cast<const WalkwayPointParamSO>(_table);
  if (!_pointSet) GiveUp("its set of points is missing");
}

Routine WalkwayManager::LoadTreasureFile() {
  co_await WaitForTable("walkwaytreasureparam");
  const auto table = std::dynamic_pointer_cast<const WalkwayTreasureParamSO>(_table);
  if (!table) co_return GiveUp("the table of its treasures is missing");
  _walkwayTreasure.clear();
  _treasureGroups.clear();
  for (const WalkwayTreasureParam& row : table->Params()) {
    // The test must precede the push below, which creates the key. Rows of groups 3, 1, 3 give the
    // order 3, 1, with two rows under 3. A table without rows is no failure here: LotteryTreasure
    // then answers -1.
    if (!_walkwayTreasure.contains(row.groupID)) _treasureGroups.push_back(row.groupID);
    _walkwayTreasure[row.groupID].push_back(row);
  }
}

int WalkwayManager::LotteryTreasure(int groupID, int& itemNum) const {
  itemNum = 0;
  if (_treasureGroups.empty()) return -1;
  auto group = _walkwayTreasure.find(groupID);
  if (group == _walkwayTreasure.end()) {
    group = _walkwayTreasure.find(_treasureGroups[Random::Range(0, static_cast<int>(_treasureGroups.size()))]);
  }
  const int level = _animalDataAccessor ? _animalDataAccessor->data.walkLv : 0;
  const auto takesPart = [this, level](const WalkwayTreasureParam& row) {
    if (!_animalDataAccessor) return true;
    // A bound of zero or less is no bound. With minLevel 3 and maxLevel 0, a pet of level 2 is
    // left out and one of level 9 takes part. Without pet data the rows are not filtered.
    return !((row.minLevel > 0 && level < row.minLevel) || (row.maxLevel > 0 && level > row.maxLevel));
  };
  float total = 0;
  for (const WalkwayTreasureParam& row : group->second) {
    if (takesPart(row)) total += static_cast<float>(row.weight);
  }
  // A draw by weight: weights 5, 3 and 2 give a total of 10, and r = 6 goes to 1, then to -2,
  // which picks the second row. Both loops must skip the same rows, or the total would not match
  // the weights taken off. If no row takes part, the result is -1 with an amount of 0.
  float r = Random::Range(0.0f, total);
  for (const WalkwayTreasureParam& row : group->second) {
    if (!takesPart(row)) continue;
    r -= static_cast<float>(row.weight);
    if (r > 0) continue;
    itemNum = row.num;
    return row.itemID;
  }
  return -1;
}

void WalkwayManager::StartWalking(bool first) {
  if (_walkwayController) {
    // The steering calls back from inside its own routine, so the end of the walk runs as a
    // routine of this component.
    _walkwayController->StartWalkway(Bind([this] { StartRoutine(OnFinishWalkway()); }));
  }
  if (_walkwayAnimal) _walkwayAnimal->StartWalkway(first);
}

Routine WalkwayManager::OnPreviousStartWalkway() {
  if (_walkwayHUD) {
    const Report closed;
    // The dialog runs as its own routine and reports through `closed`, so the walk waits for that
    // report and not for the routine to end.
    StartRoutine(_walkwayHUD->OnStartPrevisousDialog(closed.Sender()));
    co_await closed;
  }
  if (_walkwayHUD && _walkwayHUD->Buttons() && _walkwayController)
    _walkwayHUD->Buttons()->Initialize(_walkwayController);
  StartWalking(true);
}

Routine WalkwayManager::OnFinishWalkway() {
  // The pet stops before the question is put. Without a screen nobody can answer, so the walk ends
  // as if the answer were yes.
  if (_walkwayAnimal) _walkwayAnimal->StopWalkway();
  if (!_walkwayHUD) {
    OnFinishDialogAnswered(true);
    co_return;
  }
  StartRoutine(_walkwayHUD->OnFinishDialog(Bind(&WalkwayManager::OnFinishDialogAnswered)));
  if (WalkButton* buttons = _walkwayHUD->Buttons()) buttons->Close();
}

void WalkwayManager::OnFinishDialogAnswered(bool yes) {
  if (!yes) {
    // Declining resumes the same walk: `false` tells the pet that this is not its first start, and
    // the buttons closed for the question open again.
    StartWalking(false);
    if (_walkwayHUD && _walkwayHUD->Buttons()) _walkwayHUD->Buttons()->Open();
    return;
  }
  if (_walkwayLead) _walkwayLead->SetWalkwayAnimal(nullptr);
  // The distance is read before FinishWalkway and the notification that sends the pet home, and
  // used after both.
  const float walked = _walkwayAnimal ? _walkwayAnimal->TotalWalkRange() : 0;
  if (_walkwayAnimal) _walkwayAnimal->FinishWalkway();
  _finishNotify();
  AnalyticsUtility::EventGameplayInfoWalkDistance(walked);
  UserData::AnalyticsUserData().AddWalkDistance(walked);
  // The distance counts whatever its length, but a walk counts only when it reaches the drawn
  // range: with a range of 100, 99.5 adds distance and no walk.
  if (walked >= static_cast<float>(_purpose.range)) {
    AnalyticsUtility::EventGameplayInfoWalkCount();
    UserData::AnalyticsUserData().AddWalk(1);
  }
}

}  // namespace game
