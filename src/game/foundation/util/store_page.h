#pragma once

namespace game {

/// Shows the game in the store's app, or failing that its listing on the web.
void OpenStorePage();

}  // namespace game
