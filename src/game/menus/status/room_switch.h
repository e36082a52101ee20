#pragma once

namespace game {

/// Makes the room `roomId` the active one and opens it in place of the room on screen, whose pets are let go first.
/// The room's theme is fetched before it opens where this device lacks it, as for a save brought from another device.
void SwitchToRoom(int roomId);

}  // namespace game
