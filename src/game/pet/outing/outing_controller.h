#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace game {

/// The base of the controllers of the scenes that the room's pets go out to (a walk, disc free play and the
/// competition), which the scene switch makes. Each opens in the same way: it takes the room's pets along, loading any
/// that the room did not keep, then opens its play mode's manager as a screen opens (`OpenScreen`) and starts it, or
/// goes home where the manager cannot be made; and each goes home in the same way, once.
class OutingController : public engine::Component {
 protected:
  /// The room's own node of the pet at that place, woken for play; null where the room kept none there, for the caller
  /// to load from the pet's record.
  static engine::Ref<engine::Node> TakeRoomPet(int place);

  /// Puts `pets` back to rest, opens the room and saves. Only the first call counts: a play mode may end both by its
  /// own end and by a load that failed.
  void GoHome(std::span<const engine::Ref<engine::Node>> pets);

 private:
  bool _goneHome = false;
};

}  // namespace game
