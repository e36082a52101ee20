#pragma once

#include <vector>

#include "game/content/pet_kinds.h"
#include "game/foundation/flow/fsm_host.h"
#include "game/foundation/flow/waiting_behaviour.h"

namespace game {

/// Owns the kennel scene, where pets are adopted. The scene switch creates it by name.
class KennelController final : public FSMHost<WaitingBehaviour> {
 public:
  /// A coat colour that the player has just obtained.
  struct GachaItem {
    Animal animal = Animal::Dog;
    int typeInAnimal = 0;
    int color = 0;  ///< A position in the breed's colour setting.
  };
  struct SceneArg {
    bool _fromTitle = false;             ///< The first adoption. The title's logo is still on screen.
    std::vector<GachaItem> _gachaItems;  ///< Each is presented with the arrival animation.
  };

 private:
  std::unique_ptr<FSMBase> CreateFSM() override;
};

}  // namespace game
