/*
 * Checks how the time of day picks a scene suffix, and how a scene switch runs from start to
 * finish. The switch test listens to the scene events and to the engine's own load notification,
 * and records both in one list to fix their order. It also samples the loading cover whenever a
 * scene arrives. A switch goes through an empty scene first, which frees the old scene's nodes and
 * bundle before the new one comes.
 */
#include "game/content/scenes/scene_management.h"

#include <gmock/gmock.h>

#include "engine/assets/asset_bundle.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/content_player.h"
#include "game/foundation/flow/event_notifier.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

// Takes the time as "HH:MM"; the date is fixed, so only the hour and minute vary between tests.
void SetClock(const std::string& time) { engine::WallClock::Set(*engine::DateTime::Parse("2027-01-10T" + time)); }

TEST(SceneManagement, TimeOfDayFollowsTheLocalHour) {
  // Each change of suffix is checked at its first minute, and the first two also just before:
  // 04:59 is still night and 05:00 is morning. Night wraps round midnight, from 19:00 to 04:59.
  const std::pair<const char*, const char*> cases[] = {{"04:59", "_night"},   {"05:00", "_morning"},
                                                       {"11:59", "_morning"}, {"12:00", "_noon"},
                                                       {"16:00", "_dusk"},    {"19:00", "_night"}};
  for (const auto& [time, suffix] : cases) {
    SetClock(time);
    EXPECT_EQ(SceneManagement::nowTimeText(), suffix) << time;
  }
}

TEST(SceneManagement, ASwitchPassesThroughTheEmptySceneAndFreesTheOldOne) {
  const support::BakedContent content;
  // Static, so the connected player outlives the test body. Its theme id 999 stands for a theme
  // that is not found, and the room switch below must then fall back to room01A.
  static struct : ContentPlayer {
    int ActiveRoomThemeId() const override { return 999; }
  } playerWithALostTheme;
  ContentPlayer::Connect(playerWithALostTheme);
  SceneManagement::Init();
  // At 20:00 the suffix is "_night". The room follows it, but the kennel is expected as
  // kennel_noon whatever the hour.
  SetClock("20:00");

  engine::Node& overlay =
      engine::Instantiate(*AssetBundleLoader::LoadAsset<engine::Template>("uiloading", "UILoading"));
  // Without this the overlay would go with the old scene, and the cover could not be sampled on
  // arrival.
  overlay.KeepAcrossScenes();
  const engine::Ref<engine::CanvasGroup> cover = overlay.FindChild("Cover")->Get<engine::CanvasGroup>();
  ASSERT_TRUE(cover);
  std::vector<float> coverOnArrival;

  // This test is about the switch, so each controller is taken away before it starts.
  std::vector<std::string> events;
  const auto takeController = [&](const std::string& scene) {
    // One sample for each scene that arrives: index 0 is the empty scene, index 1 the target.
    coverOnArrival.push_back(cover->alpha);
    for (const char* name : {"KennelController", "RoomController"}) {
      if (const auto controller = engine::Scenes::Find(name)) {
        events.push_back(scene + " " + name);
        engine::DestroyImmediate(*controller);
      }
    }
  };
  engine::Scenes::OnLoaded().Add(engine::Unowned(takeController));
  EventNotifier::AddListener(Event::Scene_StartLoading,
                             engine::Unowned([&](const EventArg&) { events.push_back("start"); }));
  EventNotifier::AddListener(Event::Scene_OnLoaded,
                             engine::Unowned([&](const std::string& scene) { events.push_back(scene); }));

  SceneManagement::LoadFirstKennelScene(7);
  support::RunSeconds(2);
  EXPECT_THAT(std::exchange(events, {}),
              testing::ElementsAre("start", "empty", "kennel_noon", "kennel_noon KennelController"));
  // The overlay is on its way up when the old scene goes, and covers the screen when the new one comes.
  ASSERT_EQ(coverOnArrival.size(), 2u);
  EXPECT_GT(coverOnArrival[0], 0);
  EXPECT_EQ(std::exchange(coverOnArrival, {})[1], 1);
  // Reading the argument uses it up: the first call gives 7, the second finds nothing.
  EXPECT_EQ(SceneManagement::GetSceneArg<int>(), 7);
  EXPECT_FALSE(SceneManagement::GetSceneArg<int>());
  EXPECT_TRUE(SceneManagement::isAnimalMaterial());

  EventNotifier::Notify(Event::Scene_OnFinishedLoading);  // As the controller would once its scene is ready.
  support::RunSeconds(2);
  EXPECT_EQ(cover->alpha, 0);

  // An engine::Ref turns false once its node is destroyed, which shows below that the kennel's
  // nodes are gone.
  const engine::Ref<engine::Node> leftBehind = engine::Node::Create("Ball");
  SceneManagement::LoadRoomScene({});
  support::RunSeconds(2);
  EXPECT_THAT(events, testing::ElementsAre("start", "empty", "room01A_night", "room01A_night RoomController"));
  EXPECT_THAT(coverOnArrival, testing::ElementsAre(testing::Gt(0), 1));
  EXPECT_FALSE(leftBehind);
  EXPECT_FALSE(engine::AssetBundle::FindOpen("scene_kennel_noon"));
  EXPECT_FALSE(SceneManagement::isAnimalMaterial());
}

}  // namespace
}  // namespace game
