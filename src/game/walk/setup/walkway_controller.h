#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/pet/body/animal_loader.h"

namespace game {

/// The walk scene's controller, made by the scene switch. It takes the room's pet (or loads it), loads the walk's
/// set-up, plays the walk's music, and at the end goes back to the room and saves.
class WalkwayController final : public engine::Component {
 public:
  void StartWalkway(int roomIndex);
  void QuitWalkwayController();

 private:
  void Start() override;
  void OnAnimalLoaded();
  void OnManagerLoaded(std::shared_ptr<engine::Template> manager);

  engine::Ref<engine::Node> _animal;
  int _roomIndex = 0;
  std::unique_ptr<AnimalUtils::Loader> _loader;
  bool _quitting = false;
};

}  // namespace game
