/*
 * Checks that a notification comes once when the player stays away long enough, by moving the wall
 * clock and counting the log lines that announce it. The interval lies between the 7 hours that
 * stay silent and the 9 that do not.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/application.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

TEST(PushNotification, ComesOnceAfterTheIntervalUnlessThePlayerIsBackFirst) {
  const support::BakedContent content;
  unsetenv("DBUS_SESSION_BUS_ADDRESS");  // It then goes to the log, and not to the tester's desktop.
  engine::WallClock::Set(*engine::DateTime::Parse("2027-01-10T13:00"));
  Instantiate(*AssetBundleLoader::LoadAsset<engine::Template>("push_notification", "PushNotification"));
  support::RunFrames(1);

  int shown = 0;
  const engine::LogTap tap(
      [&](engine::LogLevel, std::string_view line) { shown += line.starts_with("Notification:"); });
  const auto passHours = [](int hours) {
    engine::WallClock::Advance(hours * 3600);
    support::RunFrames(1);
  };

  engine::Application::SetFocused(false);
  passHours(7);
  engine::Application::SetFocused(true);
  // Fourteen hours have passed since the player first left, but only seven of them away, so
  // nothing may be shown.
  passHours(7);
  EXPECT_EQ(shown, 0);

  engine::Application::SetFocused(false);
  engine::Application::SetPaused(true);
  passHours(9);
  // Another nine hours of the same absence must not bring a second one.
  passHours(9);
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace game
