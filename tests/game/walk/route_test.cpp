/*
 * Builds a small route from nodes and checks how it turns a distance and a sideways offset into a
 * place, what it answers past its end, and how it picks a starting distance.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/walk/points/walkway_route_manager.h"
#include "support/frames.h"

namespace game {
namespace {

using engine::Vec3;

/// Two straight pieces along +z, 3 m each, with half a metre between them.
class Route : public testing::Test {
 protected:
  Route() : _route(engine::Node::Create("Route").Add<WalkwayRouteManager>()) {
    Piece(0);
    Piece(3.5f);
    // The frame runs only once both pieces and their four points, at z 0, 3, 3.5 and 6.5, hang
    // under the route.
    support::RunFrames(1);
  }
  ~Route() override { engine::DestroyImmediate(_route.GetNode()); }

  void Piece(float from) {
    engine::Node& piece = engine::Node::Create("Piece", &_route.GetNode());
    piece.Add<WalkwayRouteImpl_Straight>();
    for (const float z : {from, from + 3}) engine::Node::Create("Point", &piece).SetPosition({0, 0, z});
  }

  WalkwayRouteManager& _route;
};

TEST_F(Route, ADistanceAndASideBecomeAPlaceAlongThePiecesAndTheGapsBetweenThem) {
  // The gap between the pieces is not part of the length, so the whole length ends half a metre short of the end.
  EXPECT_FLOAT_EQ(_route.GetTotalRange(), 6);
  // Distances run on through the gap although the total leaves it out: 3.2 lies between the pieces
  // and already gives index 2, the second piece's first point. A positive side moves towards +x.
  const struct {
    float range, side;
    Vec3 at;
    int index;
  } cases[] = {{0, 0, {0, 0, 0}, 0},
               {1, 0.5f, {0.5f, 0, 1}, 0},
               {3.2f, 0, {0, 0, 3.2f}, 2},
               {4, -0.5f, {-0.5f, 0, 4}, 2},
               {6, 0, {0, 0, 6}, 2}};
  for (const auto& each : cases) {
    // Starting far off at 9 makes a call that writes no place fail the distance check.
    RoutePlace place{Vec3(9), engine::Quat(1, 0, 0, 0)};
    EXPECT_EQ(_route.GetRoutePoint(each.range, each.side, place), each.index) << each.range;
    EXPECT_LT(glm::distance(place.position, each.at), 1e-4f) << each.range;
  }
}

TEST_F(Route, PastItsEndNothingIsPlacedAndTheLastPointStandsForAnyLaterIndex) {
  RoutePlace place{Vec3(9), engine::Quat(1, 0, 0, 0)};
  // The index returned here equals the number of points, one more than the last valid index.
  EXPECT_EQ(_route.GetRoutePoint(20, 0, place), 4);
  EXPECT_EQ(place.position, Vec3(9)) << "the caller's place is kept";
  EXPECT_EQ(_route.GetTransformAtIndex(4).Position(), Vec3(0, 0, 6.5f));
  EXPECT_EQ(_route.GetTransformAtIndex(1).Position(), Vec3(0, 0, 3));
}

TEST_F(Route, AStartIsTakenFromTheListAndIsZeroWithoutOne) {
  EXPECT_EQ(_route.GetRouteStartRange(0), 0) << "an empty list";
  _route.StartPoint = {2, 5};
  EXPECT_EQ(_route.GetRouteStartRange(1), 5);
  EXPECT_EQ(_route.GetRouteStartRange(7), 5) << "past the list, its last";
  // An index of -1 may give either entry, so both are accepted.
  const float drawn = _route.GetRouteStartRange(-1);
  EXPECT_TRUE(drawn == 2 || drawn == 5);
}

}  // namespace
}  // namespace game
