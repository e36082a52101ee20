#pragma once

#include <vector>

#include "game/menus/shops/shopping.h"
#include "game/pet/body/accesory_position.h"

namespace game {

/// Keeps the clothes shop open. Its maker fills in the fields before the first frame.
class DressShopping final : public Shopping {
 public:
  std::vector<engine::Ref<engine::Node>> _animals;  ///< The first is the one that tries things on.
  std::vector<int> _animalIds;
  std::vector<AccesoryIds*> _accesoryIdsList;  ///< Inside the pets' records, so writing changes the saved data.
  engine::Action OnLoadedResources;            ///< The preview is about to take over from the main camera.

  float _rotVal = 50;                              ///< Degrees for a swipe over half of the screen.
  engine::Vec2 CameraDistanceLimit{-1.5f, -0.8f};  ///< Of the preview camera's depth in its rig.

 private:
  std::unique_ptr<FSMBase> CreateFSM() override;
};

}  // namespace game
