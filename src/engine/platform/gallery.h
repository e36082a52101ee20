#pragma once

#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

/// The user's pictures and videos: an album is a folder in `Folders::Pictures`.
class Gallery {
 public:
  /// Copies a file into the album and answers where it now lies. A name that is taken gets a number.
  /// The file appears whole or not at all.
  static Result<std::string> Save(const std::string& source, std::string_view album, std::string_view name);
  /// What a copy cut short by the end of the program left in the album. For the start, before any copy.
  static Result<> RemoveUnfinished(std::string_view album);
};

}  // namespace engine
