/*
 * Appends each event as JSON to a log file once two public switches allow it, opening and closing
 * the file within the call.
 */
#include "engine/platform/analytics_service.h"

#include <fstream>

#include "engine/core/wall_clock.h"
#include "engine/platform/folders.h"

namespace engine {

AnalyticsService::Outcome AnalyticsService::ResumeInitialization() {
  initializeOnStartup = true;
  return enabled ? Outcome::Ok : Outcome::AnalyticsDisabled;
}

AnalyticsService::Outcome AnalyticsService::CustomEvent(const std::string& name, const Json::Members& data) {
  if (!initializeOnStartup) return Outcome::NotInitialized;
  if (!enabled) return Outcome::AnalyticsDisabled;

  const Json line(Json::Members{{"time", WallClock::UtcNow().UnixSeconds()}, {"event", name}, {"data", data}});
  std::ofstream log(LogPath(), std::ios::app);
  log << line.Dump() << '\n' << std::flush;
  // The stream tests false if the open, the write or the flush failed, so one check covers all
  // three.
  return log ? Outcome::Ok : Outcome::WriteFailed;
}

std::string AnalyticsService::LogPath() { return Folders::Data + "/analytics.log"; }

}  // namespace engine
