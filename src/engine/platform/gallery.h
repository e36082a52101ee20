#pragma once

#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

/// The user's pictures and videos: an album is a folder in `Folders::Pictures`.
class Gallery {
 public:
  /// Copies a file into the album and answers where it now lies. A name that is taken gets a number.
  static Result<std::string> Save(const std::string& source, std::string_view album, std::string_view name);
};

}  // namespace engine
