#pragma once

#include <cstdint>

namespace game {

/// An index into the player's `tickets`.
enum class TicketType : std::int32_t { House, Dress, Pet, Count };

}  // namespace game
