#pragma once

#include <string>

#include "engine/core/result.h"

namespace engine {

/// Hands an address to whichever program the system has for it. A desktop has one for web addresses only, and only
/// while the game has a window.
Result<> OpenLink(const std::string& url);

}  // namespace engine
