/*
 * Checks the figure that throws for a rival dog, on a bare node that carries the template's pose
 * and thrower looks. The fixture builds that node and works out the hold point once; the tests
 * then dress the node by dog id and read back which look is active or where the hand is. Dressing
 * comes before any swing, and the swing is measured frame by frame against the hold point.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/master/master.h"
#include "game/play/disc/catch_toy_player_flying_disk.h"
#include "game/play/disc/rival_thrower_figure.h"
#include "game/play/disc_game/flying_disk_game_manager.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

/// A rival's place of the competition's template, with the owners who may stand there.
class RivalThrower : public testing::Test {
 protected:
  RivalThrower() {
    const auto manager =
        AssetBundleLoader::LoadAsset<engine::Template>(FlyingDiskGameManager::kBundle, FlyingDiskGameManager::kAsset);
    const engine::Ref<engine::Node> original = manager->Root().FindChild("RivalWest");
    _rival = engine::Node::Create("RivalWest");
    // The scale is set to 1, so position plus rotated offset is enough to place the hold in the
    // world below.
    _rival->SetLocalPose(original->LocalPosition(), original->LocalRotation(), engine::Vec3(1));
    engine::Instantiate(*original->FindChild("Thrower"), _rival.Get());
    // The offset is read from the template's own component, since the bare node is given none.
    _hold = _rival->Position() + _rival->Rotation() * original->Get<CatchToyPlayer_FlyingDiskAuto>()->ThrowHoldPosition;
  }

  /// Where the rival's thrower holds the disc before a throw.
  engine::Vec3 HoldPlace() const { return _hold; }

  int ShownLooks() const {
    int shown = 0;
    for (const engine::Node* look : _rival->FindChild("Thrower")->Children()) shown += look->IsActive() ? 1 : 0;
    return shown;
  }

  const support::BakedContent _content;
  engine::Ref<engine::Node> _rival;
  engine::Vec3 _hold{0};
};

TEST_F(RivalThrower, EachRivalDogIsThrownForByItsOwnOwnerAndAnUnknownDogByTheFirst) {
  ASSERT_TRUE(_rival);
  ASSERT_FALSE(RivalThrowerFigure(*_rival).Exists()) << "no owner stands there before the dog is known";
  for (const auto& [id, record] : Master::DiscGameDogs::Map()) {
    RivalThrowerFigure::Dress(*_rival, id);
    ASSERT_TRUE(RivalThrowerFigure(*_rival).Exists()) << id;
    EXPECT_TRUE(_rival->FindChild("Thrower/Look" + std::to_string(id))->IsActive()) << id;
    // The same node is dressed again for each id, so a count of 1 also proves that the look of the
    // dog before was switched off.
    EXPECT_EQ(ShownLooks(), 1) << id;
  }
  RivalThrowerFigure::Dress(*_rival, 999);
  EXPECT_TRUE(_rival->FindChild("Thrower")->Children().front()->IsActive());
  EXPECT_EQ(ShownLooks(), 1);
}

TEST_F(RivalThrower, TheSwingWindsTheHandBackAndBringsItThroughTheHoldAtTheRelease) {
  RivalThrowerFigure::Dress(*_rival, 2000);
  const RivalThrowerFigure figure(*_rival);
  support::RunFrames(2);
  EXPECT_LT(glm::distance(figure.HandPosition(), HoldPlace()), 0.02f) << "the disc is held in the hand";

  figure.Swing();
  // Frame by frame: the farthest the hand goes before the release, and the nearest it comes to the hold about it.
  float farthest = 0, nearest = 1;
  // Counts at 60 frames a second, rounded down. A release at 0.5 s would be frame 30: the farthest
  // is taken over frames 1 to 23, the nearest over 27 to 36, and the frames between count for
  // neither.
  const int release = static_cast<int>(RivalThrowerFigure::kReleaseSeconds * 60);
  for (int frame = 1; frame <= release + 6; ++frame) {
    support::RunFrames(1);
    const float away = glm::distance(figure.HandPosition(), HoldPlace());
    if (frame < release - 6) farthest = std::max(farthest, away);
    if (frame >= release - 3) nearest = std::min(nearest, away);
  }
  EXPECT_GT(farthest, 0.3f) << "the disc is drawn back across the body";
  EXPECT_LT(nearest, 0.03f) << "the hand lets go where the disc was held";
  support::RunSeconds(1.5f);
  EXPECT_LT(glm::distance(figure.HandPosition(), HoldPlace()), 0.02f) << "and holds out the next disc";
}

}  // namespace
}  // namespace game
