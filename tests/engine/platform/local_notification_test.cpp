#include "engine/platform/local_notification.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "support/baked_content.h"

namespace engine {
namespace {

/// A desktop whose notification service writes down what it was asked to show, a line at a time.
class DesktopNotifications : public testing::Test {
 protected:
  DesktopNotifications() : _shown(_data.Folder() + "/shown.txt") {
    const std::string program = _data.Folder() + "/notify-send";
    EXPECT_TRUE(files::Write(program, AsBytes("#!/bin/sh\necho \"$*\" >> '" + _shown + "'\n")));
    chmod(program.c_str(), 0755);
    setenv("PATH", (_data.Folder() + ":" + std::getenv("PATH")).c_str(), /*overwrite=*/1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere", /*overwrite=*/1);
    LocalNotification::LNInitialize();
  }

  /// The lines that the service has written, sorted, once there are `lines` or `seconds` have passed.
  std::vector<std::string> Shown(std::size_t lines, double seconds) const {
    std::vector<std::string> shown;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);;) {
      const Result<std::string> read = files::ReadText(_shown, 1 << 16);
      const std::string text = read ? *read : "";
      shown.clear();
      for (const std::string_view line : Split(text, '\n')) {
        if (!line.empty()) shown.emplace_back(line);
      }
      if (shown.size() >= lines || std::chrono::steady_clock::now() >= end) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ranges::sort(shown);
    return shown;
  }

  const support::TemporaryData _data;
  const std::string _shown;
};

// The service runs as a program of its own that a thread waits for, so that a frame never does; frames deliver on
// meanwhile.
TEST_F(DesktopNotifications, OnlyTheDueAreShownEachOnceAndAReplacedOneWithItsNewWords) {
  LocalNotification::LNRegisterNotification(1, "Fed", "Mochi is hungry", 0);
  LocalNotification::LNRegisterNotification(2, "Later", "Not yet", 3600);
  LocalNotification::LNRegisterNotification(3, "Old", "Replaced", 0);
  LocalNotification::LNRegisterNotification(3, "Walk", "Time for a walk", 0);
  LocalNotification::LNRegisterNotification(4, "Gone", "Unregistered", 0);
  LocalNotification::LNUnregisterNotification(4);
  for (int frame = 0; frame < 20; ++frame) LocalNotification::DeliverDue();
  const std::vector<std::string> shown = {"-- Fed Mochi is hungry", "-- Walk Time for a walk"};
  EXPECT_EQ(Shown(2, 10), shown);
  EXPECT_EQ(Shown(3, 0.3), shown) << "one was shown twice";
}

}  // namespace
}  // namespace engine
