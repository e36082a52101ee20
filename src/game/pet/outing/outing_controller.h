#pragma once

#include <span>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/content/bundles/open_screen.h"

namespace game {

/// The base of the controllers of the scenes that the room's pets go out to (a walk, disc free play and the
/// competition), which the scene switch makes. Each opens in the same way: it takes the room's pets along, loading any
/// that the room did not keep, then makes its play mode's manager from a template and starts it; and each goes home in
/// the same way, once.
class OutingController : public engine::Component {
 protected:
  /// The room's own node of the pet at that place, woken for play; null where the room kept none there, for the caller
  /// to load from the pet's record.
  static engine::Ref<engine::Node> TakeRoomPet(int place);

  /// Makes the template `asset` of `bundle`, in a later frame, as a screen opens (`OpenScreen`), and hands over its
  /// `Manager`: null, and logged, where the template is missing or has none, and the caller goes home.
  template <class Manager>
  void MakeManager(const std::string& bundle, const std::string& asset,
                   engine::Callback<void(engine::Ref<Manager>)> made) {
    OpenScreen<Manager>(bundle, asset, Bind([made](Manager* manager) { made(engine::Ref<Manager>(manager)); }));
  }

  /// Puts `pets` back to rest, opens the room and saves. Only the first call counts: a play mode may end both by its
  /// own end and by a load that failed.
  void GoHome(std::span<const engine::Ref<engine::Node>> pets);

 private:
  bool _goneHome = false;
};

}  // namespace game
