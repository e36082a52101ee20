#pragma once

#include "engine/ui/raw_image.h"
#include "game/menus/previews/dog_override_display.h"
#include "game/pet/body/animal_loader.h"

namespace game {

class AnimalDataAccessor;
class ChaseAnimal;

/// Shows one of the player's pets in an image of a screen, in its own clothes and pattern.
class PetPreview final : public engine::Object {
 public:
  using Pet = std::shared_ptr<const AnimalDataAccessor>;

  explicit PetPreview(engine::Ref<engine::RawImage> image);

  /// Replaces the pet that is shown; with none, the image stays empty. Wait for `done` before the next call.
  void Show(Pet animal, engine::Action done);
  void Release();
  /// Gives the scene its camera back.
  void Terminate();

 private:
  void LoadAccessories(Pet animal, engine::Action done);
  void finishDisplay();

  engine::Ref<engine::RawImage> _AnimalImage;
  DogOverrideDisplay _dogOverDisplay;
  engine::Ref<ChaseAnimal> _animalChaser;
  AnimalUtils::Loader _loader;
  engine::Ref<engine::Node> _nowAnimal;
};

}  // namespace game
