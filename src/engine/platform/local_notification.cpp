/*
 * Keeps waiting notifications in a map by id. `DeliverDue` hands those that are due to the
 * `notify-send` program, or writes them to the log when there is no session bus or the program
 * cannot be started. The map has no lock, so all calls belong on one thread.
 */
#include "engine/platform/local_notification.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"

namespace engine {
namespace {

struct Pending {
  std::string title;
  std::string message;
  DateTime due;
};

std::map<int, Pending> pending;

/// False when the desktop has no way to show it.
bool HandToDesktop(const Pending& notification) {
  // The `--` ends the options, so that a title beginning with a dash is still shown as text.
  const char* const arguments[] = {"notify-send", "--", notification.title.c_str(), notification.message.c_str(),
                                   nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0)
    return false;
  // An ended child stays a zombie until it is waited for; a thread of its own does that without
  // holding up the frame.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

void LocalNotification::LNInitialize() { pending.clear(); }

bool LocalNotification::LNIsEnable() { return std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr; }

void LocalNotification::LNRegisterNotification(int id, std::string title, std::string message, int delaySeconds) {
  pending[id] = {std::move(title), std::move(message), WallClock::UtcNow().AddSeconds(delaySeconds)};
}

void LocalNotification::LNUnregisterNotification(int id) { pending.erase(id); }

void LocalNotification::DeliverDue() {
  std::erase_if(pending, [](const auto& entry) {
    const Pending& notification = entry.second;
    if (WallClock::UtcNow() < notification.due) return false;
    if (!LNIsEnable() || !HandToDesktop(notification))
      LogInfo("Notification: {0}: {1}", notification.title, notification.message);
    // Removed whichever way it was shown, so it is not repeated.
    return true;
  });
}

}  // namespace engine
