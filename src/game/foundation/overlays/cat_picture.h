#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/ui/sprite_image.h"
#include "game/foundation/sound/animal_nature.h"

namespace game {

/// Turns the picture of a puppy on its node into `cat` while the first pet in the room is a cat, or, once it has been
/// given a pet of its own, while that pet is one. It looks when it starts and whenever it is told to, as a shared popup
/// does each time that it opens; without `cat` it does nothing. A picture that code puts on the node in the meantime
/// is the puppy's from then on.
class CatPicture final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;
  void Refresh();
  /// From now on it shows the picture of that kind of pet.
  void ShowFor(Animal animal);

  /// Each of those on `node` and its active children.
  static void RefreshAll(engine::Node& node);
  /// Each of those on `node` and below it, shown or not: the pictures of one pet's card.
  static void ShowAllFor(engine::Node& node, Animal animal);

  /// The kind of the first pet in the room; the pets' floor answers. A puppy without it.
  static inline std::function<Animal()> shownAnimal;
  /// What `shownAnimal` answers, or a dog.
  static Animal ShownAnimal() { return shownAnimal ? shownAnimal() : Animal::Dog; }

 private:
  void Start() override { Refresh(); }

  std::shared_ptr<engine::Sprite> _cat, _puppy;
  engine::Ref<engine::SpriteImage> _image;
  std::optional<Animal> _animal;
};

}  // namespace game
