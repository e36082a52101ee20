#pragma once

#include "engine/core/callback.h"

namespace game {

/// What the result screen of the disc competition asks of the competition, and how it is told that the result has
/// been shown and booked.
struct FlyingDiskGameCommand {
  bool Exit = false;            ///< The player leaves the result.
  engine::Action OnResultExit;  ///< Set by the menu: show the result button.
};

/// The competition's manager, as the disc menu finds it among its parents.
class FlyingDiskGameCommandOwner {
 public:
  virtual ~FlyingDiskGameCommandOwner() = default;
  virtual FlyingDiskGameCommand& GameCommand() = 0;
};

}  // namespace game
