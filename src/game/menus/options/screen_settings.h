#pragma once

#include "game/foundation/flow/fsm_host.h"

namespace game {

/// The screen of resolution, quality and tutorials. Add it to a node of its own, and destroy that in `OnFinished`.
class ScreenSettings final : public FSMHost<> {
 public:
  engine::Action OnFinished;

  /// The lowest of the three quality levels that the player may choose from.
  static int StandardQuality();

 private:
  std::unique_ptr<FSMBase> CreateFSM() override;
};

}  // namespace game
