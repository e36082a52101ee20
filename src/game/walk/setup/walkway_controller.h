#pragma once

#include <memory>

#include "game/pet/body/animal_loader.h"
#include "game/pet/outing/outing_controller.h"

namespace game {

class WalkwayManager;

/// The walk scene's controller, made by the scene switch. It takes the room's pet (or loads it), loads the walk's
/// set-up, plays the walk's music, and at the end goes back to the room and saves.
class WalkwayController final : public OutingController {
 public:
  void StartWalkway(int roomIndex);
  void QuitWalkwayController();

 private:
  void Start() override;
  void OnAnimalLoaded();
  void OnManagerMade(WalkwayManager* walk);

  engine::Ref<engine::Node> _animal;
  int _roomIndex = 0;
  std::unique_ptr<AnimalUtils::Loader> _loader;
};

}  // namespace game
