#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/master/master.h"
#include "game/play/disc/catch_object_toy_flying_disk.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

using engine::Vec3;
using RESULTTYPE = CatchObjectToy::RESULTTYPE;

/// A disc of the tables in a hand half a metre above the free-play field, thrown flat with no curve. Its toy id is
/// then dropped, so that the throw is as long as its power, without scatter.
class DiscFlight : public testing::Test {
 protected:
  DiscFlight() {
    const auto field =
        AssetBundleLoader::LoadAsset<engine::SceneLayout>("scene_discdockstage_noon", "discdockStage_noon");
    engine::Instantiate(*field->Root().FindChild("grass"));
    engine::Node& eye = engine::Node::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.Add<engine::Camera>();
  }

  CatchObjectToy_FlyingDisk& Throw(Vec3 from, float heading, float power) {
    const auto param = Master::Disc::GetParam(16);
    const auto model =
        AssetBundleLoader::LoadAsset<engine::Template>(engine::ToLower(param->GetModelName()), param->GetModelName());
    engine::Node& hand = engine::Node::Create("Hand");
    hand.SetPosition(from);
    hand.SetRotation(engine::Euler(0, heading, 0));
    CatchObjectToy_FlyingDisk& disc = *engine::Instantiate(*model).Get<CatchObjectToy_FlyingDisk>();
    disc.DoCatch(CatchObjectToy::kHandCatcher, hand, /*isRelative=*/false, /*warp=*/true);
    support::RunFrames(2);
    disc.SetToyID(-1);
    disc.SetFoulRange(15, 10);
    disc.SetThrowPitch(0);
    disc.SetThrowShift(0, 0);
    disc.ThrowObject(power, RESULTTYPE::SUCCESS, 1);
    return disc;
  }

  const support::BakedContent _content;
};

TEST_F(DiscFlight, AShortThrowIsCatchableAtOnceAndALongOneOnlyFromTheTopOfItsCurve) {
  // Below 3 m a throw flies 3 m, at the speed of its length.
  CatchObjectToy_FlyingDisk& shortThrow = Throw({0, 0.5f, 0}, 0, 2);
  EXPECT_TRUE(shortThrow.IsCanCatch());
  EXPECT_NEAR(shortThrow.GetFlySpeed(), 0.35f * 3 + 0.6f, 1e-4f);
  EXPECT_EQ(shortThrow.EstimatePosition(), shortThrow.CatchPoint());

  CatchObjectToy_FlyingDisk& longThrow = Throw({0, 0.5f, 0}, 90, 8);
  EXPECT_FALSE(longThrow.IsCanCatch());
  EXPECT_EQ(longThrow.GetFlySpeed(), 2);
  EXPECT_NEAR(longThrow.EstimateTime(), 4.0f / 2, 1e-4f) << "seconds to the top, h / speed";
  // Flat and unturned, the curve rises to h^(1/4) whatever the height of the hand, and runs straight ahead.
  float top = 0;
  float aside = 0;
  while (!longThrow.IsCanCatch() && !longThrow.IsTouchGround()) {
    support::RunFrames(1);
    top = std::max(top, longThrow.GetNode().Position().y);
    aside = std::max(aside, std::abs(longThrow.GetNode().Position().z));
  }
  EXPECT_TRUE(longThrow.IsCanCatch());
  EXPECT_NEAR(top, std::pow(4.0f, 0.25f), 0.02f);
  EXPECT_LT(aside, 1e-3f);
  EXPECT_EQ(longThrow.EstimatePosition(), longThrow.CatchPoint());
}

TEST_F(DiscFlight, TheFoulLineIsMeasuredFromTheMiddleOfTheFieldAndAFoulStays) {
  // From 12 m out, a 6 m throw outward crosses 15 m; the same throw from the middle stays inside.
  CatchObjectToy_FlyingDisk& outward = Throw({12, 0.5f, 0}, 90, 6);
  CatchObjectToy_FlyingDisk& inside = Throw({0, 0.5f, 0}, 90, 6);
  bool warned = false;
  for (int frame = 0; frame < 600 && !outward.IsTouchGround(); ++frame) {
    support::RunFrames(1);
    warned = warned || outward.IsWarningFoul();
  }
  EXPECT_TRUE(warned);
  EXPECT_TRUE(outward.IsFoul());
  EXPECT_GT(outward.FoulPosition().x, 12);
  EXPECT_LT(outward.FoulPosition().x, 15) << "where it was the step before it crossed";
  EXPECT_FALSE(inside.IsFoul());

  // Thrown back in from beyond the line, it is foul from its first step and stays so inside.
  CatchObjectToy_FlyingDisk& inward = Throw({0, 0.5f, 16}, 180, 8);
  support::RunFrames(1);
  EXPECT_TRUE(inward.IsFoul());
  for (int frame = 0; frame < 600 && !inward.IsTouchGround(); ++frame) support::RunFrames(1);
  EXPECT_LT(glm::length(engine::Flat(inward.GetNode().Position())), 15);
  EXPECT_TRUE(inward.IsFoul());
}

}  // namespace
}  // namespace game
