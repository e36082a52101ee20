#pragma once

#include <string>

#include "engine/core/json.h"

namespace engine {

/// Takes the game's reports of play. Here that means a line each in "analytics.log" of the data folder, for the
/// player or a developer to read: nothing leaves the machine. Main thread only.
class AnalyticsService {
 public:
  enum class Outcome { Ok, NotInitialized, AnalyticsDisabled, WriteFailed };

  static inline bool enabled = true;
  static inline bool deviceStatsEnabled = true;
  static inline bool performanceReportingEnabled = true;
  /// Otherwise it takes no event before `ResumeInitialization`.
  static inline bool initializeOnStartup = true;

  static Outcome ResumeInitialization();
  static Outcome CustomEvent(const std::string& name, const Json::Members& data);

  static std::string LogPath();
};

}  // namespace engine
