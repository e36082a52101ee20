/*
 * Swaps an image's sprite for a linked one, using a number to tell late answers apart.
 */
#include "game/content/bundles/linked_picture.h"

#include "game/content/bundles/asset_bundle_loader.h"

namespace game {

void LinkedPicture::Show(const engine::Object& owner, engine::Ref<engine::SpriteImage> image, const SpriteLink& link) {
  if (!image || _asked == link) return;
  // Has to come first: it clears `_asked` and raises `_request`, which the lines below set and
  // capture.
  Forget(*image);
  _asked = link;
  const auto arrive = [this, image, request = _request](std::shared_ptr<engine::Sprite> picture) {
    if (image && request == _request) image->sprite = std::move(picture);
  };
  AssetBundleLoader::LoadAssetAsync<engine::Sprite>(link.bundle, link.name, owner.Bind(arrive));
}

void LinkedPicture::Forget(engine::SpriteImage& image) {
  ++_request;
  _asked = {};
  image.sprite = nullptr;
}

}  // namespace game
