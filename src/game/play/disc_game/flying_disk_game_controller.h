#pragma once

#include <array>
#include <memory>

#include "game/pet/body/animal_utils.h"
#include "game/pet/outing/outing_controller.h"

namespace game {

class FlyingDiskGameManager;
class MultiLoader;
struct DiscGameDogsParam;

/// The controller of the competition's scene "discdockGame", made by the scene switch. It readies the camera's
/// collider, takes the room's dog (or loads it dressed), draws two rivals of the class and loads them dressed, loads
/// the competition's template and starts it, and at its end goes home and saves.
class FlyingDiskGameController final : public OutingController {
 public:
  void ReadyDiskGame();
  void StartFlyingDiskGame(int roomIndex, int gameClass);
  void QuitFlyingDiskGameController();

 private:
  void Start() override;
  void OnDogsLoaded(std::vector<engine::Ref<engine::Node>> dogs);
  void OnManagerMade(FlyingDiskGameManager* manager);

  engine::Ref<engine::Node> _animal;
  std::array<engine::Ref<engine::Node>, 2> _enemyAnimals;  ///< The weak rival, then the strong one.
  std::array<std::shared_ptr<const DiscGameDogsParam>, 2> _enemyParams;
  std::array<int, 2> _enemyLevels{};
  int _roomIndex = 0;
  int _gameClass = 0;
  std::unique_ptr<MultiLoader> _batch;
  engine::Ref<FlyingDiskGameManager> _manager;
};

}  // namespace game
