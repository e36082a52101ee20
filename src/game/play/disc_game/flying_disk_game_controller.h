#pragma once

#include <array>
#include <memory>

#include "engine/scene/component.h"
#include "game/pet/body/animal_utils.h"

namespace engine {
class Template;
}

namespace game {

class AnimalDataAccessor;
class FlyingDiskGameManager;
class MultiLoader;
struct DiscGameDogsParam;

/// The controller of the competition's scene "discdockGame", made by the scene switch. It readies the camera's
/// collider, takes the room's dog (or loads it dressed), draws two rivals of the class and loads them dressed, loads
/// the competition's template and starts it, and at its end goes home and saves.
class FlyingDiskGameController final : public engine::Component {
 public:
  void ReadyDiskGame();
  void StartFlyingDiskGame(int roomIndex, int gameClass);
  void QuitFlyingDiskGameController();

 private:
  void Start() override;
  void OnDogsLoaded(std::vector<engine::Ref<engine::Node>> dogs);
  void OnManagerLoaded(std::shared_ptr<engine::Template> manager);
  std::shared_ptr<AnimalDataAccessor> PlayerRecord() const;

  engine::Ref<engine::Node> _animal;
  std::array<engine::Ref<engine::Node>, 2> _enemyAnimals;  ///< The weak rival, then the strong one.
  std::array<std::shared_ptr<const DiscGameDogsParam>, 2> _enemyParams;
  std::array<int, 2> _enemyLevels{};
  int _roomIndex = 0;
  int _gameClass = 0;
  std::unique_ptr<MultiLoader> _batch;
  engine::Ref<FlyingDiskGameManager> _manager;
  bool _quitting = false;
};

}  // namespace game
