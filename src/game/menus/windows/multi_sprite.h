#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/content/bundles/linked_picture.h"

namespace game {

using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

/// The first of them that has the name, or null.
std::shared_ptr<engine::Sprite> FindSprite(const Sprites& sprites, std::string_view name);

/// A screen's icons, to be found by name. In a template it is a list of sprites, in which "icon_tex:in_*" stands for
/// all those of that bundle whose names begin so.
struct MultiSprite {
  std::shared_ptr<engine::Sprite> Find(std::string_view name) const { return FindSprite(_iconSprites, name); }

  Sprites _iconSprites;
};

/// Read as `MultiSprite` is, but it only names the pictures, for a screen that shows a few of very many at a time.
struct MultiSpriteLinks {
  /// Empty when none has the name.
  SpriteLink Find(std::string_view name) const;

  std::vector<SpriteLink> _links;
};

}  // namespace game

template <>
struct engine::FieldCodec<game::MultiSprite> {
  static void Read(game::MultiSprite& set, const Json& json, FieldReader& reader);
};

template <>
struct engine::FieldCodec<game::MultiSpriteLinks> {
  static void Read(game::MultiSpriteLinks& set, const Json& json, FieldReader& reader);
};
