#pragma once

#include <cstdint>

#include "engine/assets/asset_link.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"

namespace game {

using SpriteLink = engine::AssetLink<engine::Sprite>;

/// What one image shows of a picture that a link names: it loads in the background once it is asked for, and the image
/// stays empty until then. A picture that arrives after the image was given another, or was let go, is dropped.
class LinkedPicture {
 public:
  /// Nothing happens when that picture is shown already or on its way. The load is dropped with `owner`, which holds
  /// this.
  void Show(const engine::Object& owner, engine::Ref<engine::SpriteImage> image, const SpriteLink& link);
  /// Empties the image, so that the picture can go.
  void Forget(engine::SpriteImage& image);
  bool IsAsked() const { return !_asked.name.empty(); }

 private:
  SpriteLink _asked;
  std::uint64_t _request = 0;  ///< Counts every change, so that an answer knows whether it is still wanted.
};

}  // namespace game
