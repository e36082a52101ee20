// The furniture that is part of every room.

#include <algorithm>

#include "game/home/furniture/cage.h"
#include "game/home/furniture/window.h"

namespace game {

// Repeated calls add only what is lacking: the parent node, the window of either side, the cage.
// The window list can be read once, because adding one side never settles the other.
void Interior_Base::CreateNoLayoutInterior() {
  if (!_noLayoutInteriors) _noLayoutInteriors = engine::Node::Create("NoLayoutInterior");
  const auto windows = _noLayoutInteriors->GetAllInChildren<Interior_Window>();
  for (const bool right : {false, true}) {
    const auto isOnThatSide = [right](const auto& window) { return window->IsRight() == right; };
    if (std::ranges::none_of(windows, isOnThatSide)) _noLayoutInteriors->Add<Interior_Window>().SetRight(right);
  }
  _noLayoutInteriors->GetOrAdd<Interior_Cage>();
}

}  // namespace game
