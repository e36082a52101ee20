/*
 * Names the current place from the active scene and the reachable controls, and sums up the time
 * spent by place.
 */
#include "playtest/whereabouts.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "playtest/screen_reader.h"

namespace playtest {

std::string Whereabouts() {
  // A set, so the same screens give the same text in whatever order their controls are found.
  std::set<std::string> screens;
  for (const Sighting& control : ReachableControls()) {
    const std::string_view path = control.path;
    const std::size_t start = path.find_first_not_of('/');
    if (start == std::string_view::npos) continue;
    // The first part of the path: "/UIMainMenu/Play" gives "UIMainMenu".
    screens.emplace(path.substr(start, path.find('/', start) - start));
  }
  std::string place = engine::Scenes::ActiveName();
  for (const std::string& screen : screens) place += " " + screen;
  return place;
}

std::string TimeByPlace::Describe() const {
  std::vector<std::pair<double, std::string>> places;
  // The seconds come first in the pair, so the sort goes by time and by name just for ties.
  for (const auto& [place, seconds] : _seconds) places.emplace_back(seconds, place);
  std::ranges::sort(places, std::greater<>());
  std::string line;
  for (const auto& [seconds, place] : places) {
    line += engine::Format("{0}{1}: {2:f1} min", line.empty() ? "" : "; ", place, seconds / 60);
  }
  return line;
}

}  // namespace playtest
