#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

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

}  // namespace game

template <>
struct engine::FieldCodec<game::MultiSprite> {
  static void Read(game::MultiSprite& set, const Json& json, FieldReader& reader);
};
