#pragma once

#include <string>

namespace engine {

/// Messages that the system shows after a delay, one for each id. A desktop shows them through its notification
/// service, or else in the log, and only while the program still runs: nothing of it is left behind when it quits.
class LocalNotification {
 public:
  static void LNInitialize();
  static bool LNIsEnable();
  /// Replaces one of the same id that is still waiting.
  static void LNRegisterNotification(int id, std::string title, std::string message, int delaySeconds);
  static void LNUnregisterNotification(int id);

  /// Shows those whose time has come. Once a frame.
  static void DeliverDue();
};

}  // namespace engine
