/*
 * Loads the opening's scene, plays it with three plain nodes for dogs and checks their places, the
 * captions as time passes and the callback at the end. The constructor finds the opening by its
 * tag, Play starts it, and the callback counts in _finished how often it ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/play/disc_game/disc_game_opening.h"
#include "support/baked_content.h"
#include "support/frames.h"
#include "support/interface.h"

namespace game {
namespace {

using testing::HasSubstr;

/// The competition's opening as the game opens it beside the field, with three stand-ins for its dogs.
class DiscOpening : public testing::Test {
 protected:
  DiscOpening() {
    const auto layout = AssetBundleLoader::LoadAsset<engine::SceneLayout>("scene_eventdiscdock", "EventDiscdock");
    engine::Scenes::Load(DiscGameOpening::kScene, layout, engine::SceneMode::Additive);
    support::RunFrames(1);
    const engine::Ref<engine::Node> tagged = engine::Scenes::FindWithTag(DiscGameOpening::kTag);
    _opening = tagged ? tagged->Get<DiscGameOpening>() : nullptr;
    for (int i = 0; i < DiscGameOpening::DOG_CNT; ++i) {
      _dogs.push_back(engine::Node::Create("Dog"));
      // Away from every place in the line-up, so that only the opening can have brought the dogs
      // there.
      _dogs.back()->SetPosition({5, 1, 5});
    }
  }

  void Play(int discClass) {
    _opening->Prepare();
    // Each row holds the node, name, owner, sex and character: Kinako's 0 and 4 give "He" and "a
    // quick learner", Mochi's 1 and 0 "She" and "a real cuddle bug".
    _opening->Play(discClass,
                   {{_dogs[0], "Kinako", "Grandpa Sato", 0, 4},
                    {_dogs[1], "Pepita", "Rosa", 1, 5},
                    {_dogs[2], "Mochi", "you", 1, 0}},
                   engine::Unowned([this] { ++_finished; }));
  }

  // A path that Find doesn't resolve reads as "(hidden)", so a caption not yet shown can be
  // compared like any text.
  std::string TextOf(std::string_view path) const {
    const auto node = engine::Scenes::Find(path);
    return node ? node->Get<engine::Text>()->GetText() : "(hidden)";
  }

  const support::BakedContent _content;
  support::InterfaceStage _stage;
  playtest::Player _player;
  engine::Ref<DiscGameOpening> _opening;
  std::vector<engine::Ref<engine::Node>> _dogs;
  int _finished = 0;
};

TEST_F(DiscOpening, LinesTheDogsUpAndIntroducesThemInTrackOrderUnderTheClassesTitle) {
  ASSERT_TRUE(_opening && _opening->IsPlayable());
  Play(2);
  // Checked before any further frame runs: Play itself has to place the dogs.
  EXPECT_NEAR(glm::distance(_dogs[0]->Position(), engine::Vec3(1.409f, -0.015f, -19.005f)), 0, 1e-4);
  EXPECT_NEAR(glm::distance(_dogs[1]->Position(), engine::Vec3(0, 0, -18.926f)), 0, 1e-4);
  EXPECT_NEAR(glm::distance(_dogs[2]->Position(), engine::Vec3(-1.296f, 0, -18.783f)), 0, 1e-4);
  EXPECT_EQ(TextOf("Header/Title"), "Semi-Pro Cup");
  for (int logo = 0; logo < 5; ++logo) EXPECT_EQ(bool(engine::Scenes::Find("Logo" + std::to_string(logo))), logo == 2);

  support::RunSeconds(1);
  EXPECT_THAT(TextOf("Text0"), HasSubstr("Welcome"));
  EXPECT_EQ(TextOf("Text1"), "(hidden)");
  // The waits add up: 3.5 s into the opening here, 9.5 s at the third dog's caption.
  support::RunSeconds(2.5f);
  EXPECT_EQ(TextOf("Text1"), "Dog 1: Kinako, with Grandpa Sato. He is a quick learner!");
  support::RunSeconds(6);
  EXPECT_EQ(TextOf("Text3"), "Dog 3: Mochi, with you. She is a real cuddle bug!");
  EXPECT_EQ(_finished, 0);
  ASSERT_TRUE(support::RunUntil([&] { return _finished > 0; }, 10)) << "the opening ends with its timeline";
  EXPECT_FALSE(_opening->IsPlaying());
}

TEST_F(DiscOpening, SkippingTwiceFinishesItOnce) {
  Play(0);
  _player.Until("/Skip");
  _player.Tap("/Skip");
  EXPECT_EQ(_finished, 1);
  _player.Tap("/Skip");
  // Ends it once more without the button, which must not count either.
  _opening->OnFinished();
  // Time enough for a timeline still running to report a second end.
  support::RunSeconds(16);
  EXPECT_EQ(_finished, 1);
}

}  // namespace
}  // namespace game
