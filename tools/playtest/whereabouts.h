#pragma once

#include <map>
#include <string>

namespace playtest {

/// Where play stands, as a player would say it: the open scene, and the screens whose controls can be reached, such
/// as "RoomCommon UIMainMenu" or "RoomCommon UIToyPlay".
std::string Whereabouts();

/// Seconds spent in each place.
class TimeByPlace {
 public:
  void Add(const std::string& place, double seconds) { _seconds[place] += seconds; }
  /// One line: the minutes in each place, longest first.
  std::string Describe() const;

 private:
  std::map<std::string, double> _seconds;
};

}  // namespace playtest
