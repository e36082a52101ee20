#pragma once

namespace game {

/// Lets the analytics and the content release hear the save's rules. Once, before the first save is loaded.
void ConnectProgress();

}  // namespace game
