#pragma once

#include <string>
#include <string_view>

namespace game {

/// In UTF-16 units, so that the longest name fits a save.
inline constexpr int kPetNameLimit = 10;

/// Without the white space at its ends, of any script.
std::string TrimPetName(std::string_view typed);

/// Whether a trimmed name is neither empty nor too long.
bool FitsPetName(std::string_view name);

}  // namespace game
