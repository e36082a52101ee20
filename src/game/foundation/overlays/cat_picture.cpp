/*
 * Swaps one image between two sprites, remembering the one that it replaces so that it can be put
 * back.
 */
#include "game/foundation/overlays/cat_picture.h"

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace game {

ENGINE_COMPONENT(CatPicture);

void CatPicture::Declare(engine::Fields& fields) { fields("cat", _cat); }

void CatPicture::Refresh() {
  if (!_cat) return;
  if (!_image) _image = GetNode().Get<engine::SpriteImage>();
  if (!_image) return;
  // Whatever the image holds that is not `_cat` is taken as the puppy. Without the test, a second
  // refresh while the cat shows would store the cat as the puppy.
  if (_image->sprite != _cat) _puppy = _image->sprite;
  const Animal animal = _animal ? *_animal : ShownAnimal();
  _image->sprite = animal == Animal::Cat ? _cat : _puppy;
}

void CatPicture::ShowFor(Animal animal) {
  _animal = animal;
  Refresh();
}

void CatPicture::RefreshAll(engine::Node& node) {
  for (const engine::Ref<CatPicture>& picture : node.GetAllInChildren<CatPicture>()) picture->Refresh();
}

void CatPicture::ShowAllFor(engine::Node& node, Animal animal) {
  for (const engine::Ref<CatPicture>& picture : node.GetAllInChildren<CatPicture>(engine::Inactive::Include))
    picture->ShowFor(animal);
}

}  // namespace game
