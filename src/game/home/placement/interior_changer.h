#pragma once

#include <span>
#include <vector>

#include "game/foundation/flow/fsm_host.h"
#include "game/home/placement/spawn_points.h"

namespace game {

/// The screen on which the player puts furniture into the room's four places. Set it up before it starts; destroying
/// its node takes away all but the furniture.
class InteriorChanger final : public FSMHost<> {
 public:
  std::span<int> _interiorIdList;  ///< The active room's own `interiorIds`: each decision writes into them.
  /// By place: what stands there now. Take it back in `OnFinished`.
  std::vector<engine::Ref<engine::Node>> _interiorList;
  std::vector<engine::Ref<engine::Node>> _animals;
  std::vector<SpawnPoint> _spawnPoints;

  engine::Action OnLoadedResources;  ///< The screen is about to take the camera.
  engine::Action OnFinished;
  bool IsGoShop = false;  ///< It ended because the player wants to buy furniture.

 private:
  std::unique_ptr<FSMBase> CreateFSM() override;
  void OnDestroy() override;
};

}  // namespace game
