/*
 * Checks how a toy's speed is drawn from weighted tables by level, and how a held toy treats the
 * colliders it touches. The settings tests share ThreeSpeeds, whose fixed speeds let a random draw
 * be recognised from its result. The held toy test builds its own small scene and runs frames
 * between its steps before it reads the colliders.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "game/play/toys/catch_toy_move_settings.h"
#include "game/play/toys/room_throw_toy.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

using Settings = CatchToyMoveSettings;

/// Pattern i runs at exactly i + 1 m/s, so the speed tells which was drawn.
Settings ThreeSpeeds() {
  Settings settings;
  settings.MovePatternTable = {{{1, 1}, false, 0}, {{2, 2}, true, 100}, {{3, 3}, false, 0}};
  // Each row pairs a pattern with its weight: at level 0, pattern 2 holds 2 of the 4 shares. Level
  // 2 is left empty for the fallback.
  settings.MoveSettingsTable_Lv0 = {{0, 1}, {1, 1}, {2, 2}};
  settings.MoveSettingsTable_Lv4 = {{1, 1}};
  return settings;
}

TEST(CatchToyMoveSettings, WeightsDrawPatternsAndLevelsOutsideTheTablesClamp) {
  engine::Random::Seed(5);
  const Settings settings = ThreeSpeeds();
  int third = 0;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) third += settings.GetMoveParameter(0) == 3;
  // The expected half is the weight 2 / (1 + 1 + 2). One standard deviation at 4000 draws is about
  // 0.008, so the tolerance spans nearly four.
  EXPECT_NEAR(third / static_cast<float>(kDraws), 0.5f, 0.03f);

  bool shout = false, pounce = false;
  EXPECT_EQ(settings.GetMoveParameter(7, shout, pounce), 2) << "above 4 reads the top table";
  EXPECT_TRUE(shout);
  EXPECT_TRUE(pounce) << "a pounce of 100 percent always pounces";
  for (int i = 0; i < 50; ++i) {
    // Level -1 reads the level 0 table, where only the 2 m/s pattern can pounce.
    if (settings.GetMoveParameter(-1, shout, pounce) != 2) {
      EXPECT_FALSE(pounce) << "0 percent never pounces";
    }
  }
  const float fallback = settings.GetMoveParameter(2, shout, pounce);  // An empty table.
  EXPECT_GE(fallback, 0.5f);
  EXPECT_LE(fallback, 1);
  EXPECT_FALSE(shout || pounce);
}

TEST(CatchToyMoveSettings, RefusesAPatternThatNoRowHas) {
  Settings settings = ThreeSpeeds();
  EXPECT_TRUE(settings.Validate());
  // Patterns count from 0, so 3 is one past the last row.
  settings.MoveSettingsTable_Lv3 = {{3, 1}};
  EXPECT_FALSE(settings.Validate());
}

// A toy in a mouth passes through what it touches; once it is gone, what was solid is solid again, and what was a
// trigger before stays one.
TEST(HeldToys, LeaveWhatTheyTouchedAsItWasWhenTheyAreDestroyed) {
  const support::TemporaryData data;
  engine::Node& floor = engine::Node::Create("Floor");
  floor.SetPosition({0, -0.25f, 0});
  engine::BoxCollider& solid = floor.Add<engine::BoxCollider>();
  solid.size = {2, 0.5f, 2};
  engine::Node& zone = engine::Node::Create("Zone");
  engine::SphereCollider& trigger = zone.Add<engine::SphereCollider>();
  trigger.isTrigger = true;
  trigger.radius = 0.3f;

  engine::Node& mouth = engine::Node::Create("Nose");
  // A ball of radius 0.035 centred here reaches down to -0.015, just below the floor's top at 0.
  mouth.SetPosition({0, 0.02f, 0});
  engine::Node& ball = engine::Node::Create("Ball");
  ball.SetPosition({1, 1, 1});
  ball.Add<engine::RigidBody>().isKinematic = true;
  ball.Add<engine::SphereCollider>().radius = 0.035f;
  CatchObjectToy& toy = ball.Add<CatchObjectToy_Sphere>();
  support::RunFrames(1);
  ASSERT_TRUE(toy.DoCatch(0, mouth, /*isRelative=*/true, /*warp=*/true));
  EXPECT_FALSE(toy.DoCatch(1, floor, true, true)) << "a second catcher finds it taken";
  support::RunFrames(4);
  EXPECT_TRUE(solid.isTrigger) << "the held ball should pass through the floor";
  EXPECT_TRUE(trigger.isTrigger);

  // The toy is not released first, so the restoring has to come from its destruction.
  engine::DestroyImmediate(ball);
  support::RunFrames(1);
  EXPECT_FALSE(solid.isTrigger);
  EXPECT_TRUE(trigger.isTrigger);
}

}  // namespace
}  // namespace game
