#pragma once

#include <memory>
#include <vector>

#include "game/foundation/flow/fsm_host.h"
#include "game/pet/body/accesory_position.h"

namespace game {

class AnimalDataAccessor;

/// Lets the player dress the room's pets in what they own. Its maker fills in the fields before the first frame, and
/// closes it by destroying its node.
class DressChangeScreen final : public FSMHost<> {
 public:
  int _startIndex = 0;  ///< The pet to dress first.
  std::vector<std::shared_ptr<AnimalDataAccessor>> _animalDataList;
  std::vector<engine::Ref<engine::Node>> _animals;
  std::vector<AccesoryIds*> _accesoryIdsList;  ///< Inside the pets' records, so writing changes the saved data.
  engine::Action OnLoadedResources;            ///< The screen is about to take the main camera.
  engine::Action OnFinished;

 private:
  std::unique_ptr<FSMBase> CreateFSM() override;
};

}  // namespace game
