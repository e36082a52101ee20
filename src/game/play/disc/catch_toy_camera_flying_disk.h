#pragma once

#include "game/play/toys/catch_toy_camera.h"

namespace game {

/// The camera driver of disc play. Its view of the catcher announces itself when the disc flies middle or long, so
/// that the menu offers to turn round the pet while it runs far.
class CatchToyCamera_FlyingDisk final : public CatchToyCamera {
 protected:
  bool AnnouncesFocusOn(const engine::Node& pet) const override;
};

}  // namespace game
