#pragma once

#include <functional>
#include <memory>

#include "engine/ui/sprite_image.h"
#include "game/foundation/sound/animal_nature.h"

namespace game {

/// Turns the picture of a puppy on its node into `cat` while the first pet in the room is a cat. It looks when it
/// starts and whenever it is told to, as a shared popup does each time that it opens; without `cat` it does nothing.
class CatPicture final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;
  void Refresh();

  /// The kind of the first pet in the room; the pets' floor answers. A puppy without it.
  static inline std::function<Animal()> shownAnimal;

 private:
  void Start() override { Refresh(); }

  std::shared_ptr<engine::Sprite> _cat, _puppy;
  engine::Ref<engine::SpriteImage> _image;
};

}  // namespace game
