// What a walk takes for granted about its scenes, its set-up and its tables. A walk that broke one of these would
// wait for ever for a goal that it cannot reach, or leave a point at the scene's origin.

#include <algorithm>
#include <map>
#include <set>

#include "bake/pipeline/checks.h"
#include "bake/tables/table_audit.h"
#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/content/params/walkway_params.h"
#include "game/walk/points/walkway_point_manager.h"
#include "game/walk/points/walkway_route_manager.h"
#include "game/walk/setup/walkway_manager.h"

namespace bake {
namespace {

using namespace game;

constexpr const char* kHours[] = {"_morning", "_noon", "_dusk", "_night"};

/// Metres along the pieces of a route, measured between the points as they stand in the scene's file.
float RouteLength(const engine::Node& route) {
  // Gaps between two pieces do not count, and a piece with fewer than two points adds nothing.
  // Points at 0, 3 and 7 m along a line give 3 + 4 = 7.
  float length = 0;
  for (const engine::Node* piece : route.Children()) {
    if (!piece->Get<WalkwayRouteImpl>()) continue;
    for (int i = 1; i < piece->ChildCount(); ++i) {
      length += glm::length(piece->Child(i).LocalPosition() - piece->Child(i - 1).LocalPosition());
    }
  }
  return length;
}

// Gathers faults from the scenes and tables. A check goes on after a failed Require, so code that
// needs the required thing has to test for it again.
class WalkAudit : public TableAudit {
 public:
  using TableAudit::TableAudit;

  /// The shortest route of the four scenes; each has its routes keyed 0, 1, ... and a start on each.
  float CheckScenes() {
    // Stays -1 until a route is measured; CheckPointSet leaves out its range test for a length
    // below 0.
    float shortest = -1;
    for (const char* hour : kHours) {
      const std::string name = std::string("walkWay") + hour;
      const auto scene = _content.Load<engine::SceneLayout>("scene_walkway" + std::string(hour), name);
      std::set<int> keys;
      for (const auto& route : scene->Root().GetAllInChildren<WalkwayRouteManager>(engine::Inactive::Include)) {
        // A key below 0 is not inserted, which the test for gaps after the loop relies on.
        Require(route->RouteIndex >= 0 && keys.insert(route->RouteIndex).second,
                "{0}: a route has the key {1}, which is below 0 or taken", name, route->RouteIndex);
        Require(!route->StartPoint.empty(), "{0}: a route needs at least one StartPoint", name);
        const float length = RouteLength(route->GetNode());
        Require(length > 0, "{0}: a route needs pieces with route points", name);
        // The offset is taken off because it shortens what a point can use: 40 m with an offset of
        // 5 counts as 35.
        if (shortest < 0 || length - route->PointOffset < shortest) shortest = length - route->PointOffset;
      }
      Require(!keys.empty(), "{0}: the scene has no route", name);
      // The keys in the set are distinct and not below 0, so they have no gap exactly when the
      // largest is one less than their number. With 0, 1 and 3 the largest is 3, not 2, and the
      // check fails.
      Require(keys.empty() || *keys.rbegin() == static_cast<int>(keys.size()) - 1,
              "{0}: the routes' keys must run 0, 1, ... without a gap", name);
      Require(static_cast<bool>(scene->Root().GetInChildren<WalkwayPointManager_Statue>(engine::Inactive::Include)),
              "{0}: the scene has no statues to greet", name);
    }
    return shortest;
  }

  void CheckSetUp(float routeLength) {
    engine::Node& root = _content.Load<engine::Template>("walkway_manager", "WalkwayManager")->Root();
    const auto manager = root.Get<WalkwayManager>();
    Require(static_cast<bool>(manager), "walkway_manager:WalkwayManager: its root needs a WalkwayManager");
    // The sets of points are read from the manager, so nothing below can be checked without it.
    if (!manager) return;
    const auto& purposes = Rows<WalkwayPurposeParam>("walkwaypurposeparam", "walkwaypurposeparam");
    Require(!purposes.empty(), "walkwaypurposeparam: a walk needs at least one purpose");
    int search = 0;
    // Every set is held to the purpose that asks for the most treasures.
    for (const auto& purpose : purposes) search = std::max(search, purpose.search);
    for (const std::string& set : manager->PointSetNames()) {
      Require(!set.empty(), "WalkwayManager._walkwayPointNames: an empty name names no set of points");
      if (!set.empty()) CheckPointSet(set, search, routeLength);
    }
    for (const auto& row : Rows<WalkwayTreasureParam>("walkwaytreasureparam", "walkwaytreasureparam")) {
      Require(row.itemID >= 0 && row.itemID <= 3,
              "walkwaytreasureparam, group {0}: itemID {1} is no reward; 0 is points, 1 to 3 tickets", row.groupID,
              row.itemID);
    }
  }

 private:
  void CheckPointSet(const std::string& set, int search, float routeLength) {
    // A set called "parkPoint" has the table "parkPointParam" in the bundle "parkpointparam".
    const std::string table = set + "Param";
    std::map<int, bool> allTreasure;
    const auto& kinds = engine::Enumerators<WalkwayPointType>();
    for (const auto& row : Rows<WalkwayPointParam>(engine::ToLower(table), table)) {
      const bool known = std::ranges::any_of(kinds, [&](auto& kind) { return kind.name == row.type; });
      // NUM is among the enumerators, so being known is not enough.
      Require(known && row.type != "NUM", "{0}, group {1}: {2} is no type of point", table, row.group, row.type);
      Require(routeLength < 0 || row.spawnRange <= routeLength,
              "{0}, group {1}: spawnRange {2} lies past the route's {3} m", table, row.group, row.spawnRange,
              routeLength);
      const bool treasure = row.type == "TREASURE";
      // A group counts only if all its rows are treasures, since one other row makes the outcome
      // unsure. With group 1 all TREASURE and group 2 mixed, one spot is sure. The right side is
      // evaluated before the left, so `contains` is asked before [] adds the group.
      allTreasure[row.group] = allTreasure.contains(row.group) ? allTreasure[row.group] && treasure : treasure;
    }
    const auto spots = std::ranges::count(allTreasure, true, &std::pair<const int, bool>::second);
    Require(spots >= search,
            "{0}: a purpose asks for {1} treasures, but only {2} groups are sure to be a treasure spot, and each is "
            "dug once",
            table, search, spots);
  }
};

}  // namespace

BAKE_CHECK(Walks) {
  WalkAudit audit(content);
  // The scenes come first because the set-up is measured against their shortest route. The faults
  // are refused last, so that one run can name those of both.
  const float route = audit.CheckScenes();
  audit.CheckSetUp(route);
  audit.RefuseFaults();
}

}  // namespace bake
