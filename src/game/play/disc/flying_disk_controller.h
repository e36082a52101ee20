#pragma once

#include <memory>
#include <vector>

#include "game/pet/body/animal_loader.h"
#include "game/pet/outing/outing_controller.h"

namespace game {

class FlyingDiskManager;
class MultiLoader;

/// The controller of disc free play, made by the scene switch into "discdockStage". It rides the camera collider on
/// the main camera, takes the room's pets (or loads them), loads the template "FlyingDiskManager", hands the pets to
/// it and starts play with the disc music, and at the end goes home and saves.
class FlyingDiskController final : public OutingController {
 public:
  void ReadyDisk();
  void StartFlyingDisk();
  void QuitFlyingDiskController();

 private:
  void Start() override;
  void OnAnimalsLoaded();
  void OnManagerMade(FlyingDiskManager* manager);
  void OnAdded(engine::Ref<engine::Node> pet);

  std::vector<engine::Ref<engine::Node>> _animals;
  std::vector<int> _missing;
  std::unique_ptr<AnimalUtils::Loader> _loader;
  std::unique_ptr<MultiLoader> _batch;
  engine::Ref<FlyingDiskManager> _manager;
};

}  // namespace game
