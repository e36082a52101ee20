#pragma once

#include <string_view>

namespace engine {

/// A few numbers that belong to this device rather than to the player's save. They lie in the data folder.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  /// A failure to write is logged.
  static void SetInt(std::string_view key, int value);
  /// Forgets every number.
  static void DeleteAll();
};

}  // namespace engine
