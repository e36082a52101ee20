#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace engine {
class Node;
}

namespace game::devtools {

using Pets = std::vector<engine::Ref<engine::Node>>;

/// The pets of the player's active room, as the room shows them: the ones that it keeps across scenes, or else loaded
/// from their records in their coats and clothes and kept in the same way, awake. None when no room has a pet. Reports
/// once.
void WithRoomPets(engine::Callback<void(Pets)> onReady);

}  // namespace game::devtools
