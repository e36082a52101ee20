#pragma once

#include <array>
#include <cstdint>

namespace game {

/// The slots in which a pet wears things. The numbers index a pet's saved `accesories`.
enum class AccesoryPosition : int32_t { Back, Neck, Glass, Head, Skirt, Dress, Count };

inline constexpr int kAccesorySlots = static_cast<int>(AccesoryPosition::Count);

/// The id worn in each slot, or -1.
using AccesoryIds = std::array<int, kAccesorySlots>;

}  // namespace game
