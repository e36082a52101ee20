#pragma once

namespace game {

/// The room's back-key handler, which asks whether to close the game. A screen that covers the room takes it off with
/// `AndroidBackKey::Remove(ExitApplication)`, and adds it again when it hands back.
void ExitApplication();

}  // namespace game
