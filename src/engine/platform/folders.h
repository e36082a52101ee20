#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Where the program keeps things. No path ends in a slash. They are set once, before any other thread runs.
struct Folders {
  /// Saves and downloads.
  static std::string Data;
  /// What may be deleted between runs.
  static std::string Cache;
  /// The user's own pictures, where photos and videos go.
  static std::string Pictures;
  /// What all data folders of this user share. `UseOnly` leaves it alone.
  static std::string State;
  /// What ships with the program; read-only.
  static std::string Packaged;

  /// Puts all that the program writes under one folder, which becomes `Data`.
  static void UseOnly(const std::string& folder);
};

/// A folder that ships beside the program: `share/trellowin/NAME` of an installed game, where the desktop's layout
/// wants it, and otherwise `NAME` of the build folder that holds the program.
std::string ShippedFolder(std::string_view name);

}  // namespace engine
