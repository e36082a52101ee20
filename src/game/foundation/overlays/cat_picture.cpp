#include "game/foundation/overlays/cat_picture.h"

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace game {

ENGINE_COMPONENT(CatPicture);

void CatPicture::Declare(engine::Fields& fields) { fields("cat", _cat); }

void CatPicture::Refresh() {
  if (!_cat) return;
  if (!_image) {
    _image = GetNode().Get<engine::SpriteImage>();
    if (!_image) return;
    _puppy = _image->sprite;
  }
  _image->sprite = shownAnimal && shownAnimal() == Animal::Cat ? _cat : _puppy;
}

}  // namespace game
