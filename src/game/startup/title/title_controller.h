#pragma once

#include "game/foundation/flow/fsm_host.h"
#include "game/foundation/flow/waiting_behaviour.h"
#include "game/startup/title/title_fsm.h"

namespace game {

/// Runs the title flow, from the end of the boot download to the player's tap on the title logo. Its node outlives
/// the switch of scene, so the room or the kennel loads behind the title.
class TitleController final : public FSMHost<WaitingBehaviour> {
 private:
  std::unique_ptr<FSMBase> CreateFSM() override;
};

}  // namespace game
