/*
 * Plays the developer's tools by volume keys and clock, and reads the screen for the result. The
 * fixture sets up the key patterns, the log and the frame rate meter, and Press feeds in the
 * presses. These gather until a group of four is full or a pause discards them, so the tests
 * depend on the time between calls. The last test needs no keys: it sends lines to the development
 * display and steps single frames.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/debug/debug_manager.h"
#include "game/foundation/debug/development_info.h"
#include "game/foundation/debug/fps_viewer.h"
#include "support/interface.h"

namespace game {
namespace {

// The build's patterns: the log is up, down, up, down; the frame rate down, up, down, up; hiding every screen
// up, up, up, down.
class DeveloperMode : public testing::Test {
 protected:
  DeveloperMode() {
    DebugManager::Init();
    log = engine::Node::Create("Log").Add<DebugLogManager>();
    fpsViewer::Instance();
    player.Wait(1.5);  // The first reading is a press of its own, which the pause discards.
    DebugLogManager::addLog("tag", "Mochi was loaded", 60);
  }

  // Four presses take 0.8 seconds, short of the pause of 1.2 with which the tests discard a group
  // that was begun.
  void Press(std::string_view presses) {
    for (const char press : presses) {
      player.PressVolume(press == 'U');
      player.Wait(0.2);
    }
  }

  bool Sees(const char* text) const { return player.Sees({playtest::Target::Kind::Text, text}); }
  bool SeesLog() const { return Sees("Mochi was loaded"); }
  bool SeesMeter() const { return player.Sees("\"avg\""); }

  support::InterfaceStage stage;
  playtest::Player player;
  engine::Ref<DebugLogManager> log;
};

TEST_F(DeveloperMode, FourPressesInAGroupToggleTheLogAndTheMeter) {
  EXPECT_FALSE(SeesLog());
  Press("UDUD");
  EXPECT_TRUE(SeesLog());
  EXPECT_FALSE(SeesMeter());

  Press("DUD");
  player.Wait(1.2);  // Discards the three.
  // If the three were still counted, the next group would read DUDD and match nothing, so the
  // meter shows that the pause cleared them.
  Press("DUDU");
  EXPECT_TRUE(SeesMeter());

  Press("UUDUD");  // Groups follow one another: the last four are no group of their own.
  player.Wait(1.2);
  // Still up from the first group: UUDU matches nothing, and the D left over goes with the pause.
  EXPECT_TRUE(SeesLog());
  Press("UDUD");
  EXPECT_FALSE(SeesLog());
  EXPECT_TRUE(SeesMeter());
}

TEST_F(DeveloperMode, AnActionWhoseOwnerIsGoneIsSkippedAndHidingTheScreensHidesTheMeterToo) {
  Press("DUDU");
  ASSERT_TRUE(SeesMeter());
  engine::DestroyImmediate(log->GetNode());
  Press("UDUD");
  Press("UUUD");
  EXPECT_FALSE(SeesMeter());
}

TEST_F(DeveloperMode, TheLogKeepsOneLineATagAgesTimedLinesInGameTimeAndShowsOnlyTheLatestEngineError) {
  Press("UDUD");
  DebugLogManager::addLog("walk", "Walk is starting", 1);
  // Same tag as the line before, so it takes that line's place. The last argument is a lifetime in
  // seconds, and 0 sets no limit.
  DebugLogManager::addLog("walk", "Walk has begun", 1);
  DebugLogManager::addLog("voice", "Listening", 0);
  engine::LogError("The disk is full");
  engine::LogError("No network");
  engine::LogWarning("Only a warning");
  player.Wait(0.1);
  for (const char* gone : {"Walk is starting", "The disk is full", "Only a warning"}) EXPECT_FALSE(Sees(gone)) << gone;
  for (const char* shown : {"Walk has begun", "Listening", "No network"}) EXPECT_TRUE(Sees(shown)) << shown;

  // With game time stopped the line outlives its one second; after that, 0.1 + 1 seconds of
  // running time end it.
  engine::Time::SetScale(0);
  player.Wait(2);
  EXPECT_TRUE(Sees("Walk has begun"));
  engine::Time::SetScale(1);
  player.Wait(1);
  EXPECT_FALSE(Sees("Walk has begun"));
  // Brings the running time to 30.1 seconds, by which the engine's error has gone while the line
  // of time 0 remains.
  player.Wait(29);
  EXPECT_FALSE(Sees("No network"));
  EXPECT_TRUE(Sees("Listening"));
}

TEST(DevelopmentInfo, ShowsEachCategorysLinesForOneFrameAndKeepsItsCanvasWhenSwitchedOff) {
  support::InterfaceStage stage;
  playtest::Player player;
  DevelopmentInfo::DispText("dropped", "Early");
  DevelopmentInfo::Disp(true, false);
  player.Wait(0.1);
  const auto Shows = [&](const char* text) { return player.Sees({playtest::Target::Kind::Text, text}); };

  DevelopmentInfo::DispText("Title Logo");
  DevelopmentInfo::DispText("CatalogDownload", "AssetBundleDL");
  DevelopmentInfo::DispText("Idle", "AssetBundleDL");
  // Exactly one frame, since the lines are cleared in the next.
  player.Wait(engine::Time::kFrameSeconds);
  EXPECT_TRUE(Shows("Title Logo\n>> AssetBundleDL\nCatalogDownload\nIdle\n<<"));
  EXPECT_FALSE(Shows("dropped"));
  player.Wait(engine::Time::kFrameSeconds);
  EXPECT_FALSE(Shows("Idle"));

  const engine::Ref<engine::Node> canvas = engine::Scenes::Find("DevelopmentCanvas");
  ASSERT_TRUE(canvas);
  DevelopmentInfo::Disp(false, false);
  DevelopmentInfo::DispText("Idle", "AssetBundleDL");
  DevelopmentInfo::Disp(true, false);
  player.Wait(0.1);
  EXPECT_FALSE(Shows("Idle"));
  EXPECT_EQ(engine::Scenes::Find("DevelopmentCanvas"), canvas);
  EXPECT_TRUE(Shows("FPS:"));
}

}  // namespace
}  // namespace game
