#pragma once

#include <optional>

#include "playtest/screen_reader.h"

namespace playtest {

/// A `Facing` target in view: a body in view that carries its first node stands within 2.5 m of its second (which may
/// be out of the picture) and has turned that node to it (a pet its nose), as a player sees a pet come up to
/// something. "player" is the camera that the player looks through.
std::optional<Sighting> SightFacing(const Target& target);

}  // namespace playtest
