#pragma once

#include "game/foundation/flow/fsm_host.h"
#include "game/foundation/flow/waiting_behaviour.h"

namespace game {

/// Owns the room scene. The scene switch creates it by name.
class RoomController final : public FSMHost<WaitingBehaviour> {
 public:
  struct SceneArg {
    bool _fromTitle = false;        ///< The title's logo is still on screen.
    bool _fromFirstKennel = false;  ///< The first pet has just been adopted, so the tutorial plays.
  };

 private:
  std::unique_ptr<FSMBase> CreateFSM() override;
};

}  // namespace game
