/*
 * Turns a template's list of sprite references into a set of icons that can be searched by name.
 * Both readers parse the list as plain strings and expand each entry; one then keeps the sprites
 * it finds, the other only links to them. Lookups scan in list order, so of two equal names the
 * earlier wins.
 */
#include "game/menus/windows/multi_sprite.h"

#include "engine/assets/asset_bundle.h"

namespace game {
namespace {

/// The sprites that an entry of the list stands for.
std::vector<std::string> Expand(const std::string& reference) {
  const size_t colon = reference.find(':');
  // A pattern needs both the closing star and a bundle name; anything else passes through
  // unchanged.
  if (!reference.ends_with('*') || colon == std::string::npos) return {reference};
  const std::string bundleName = reference.substr(0, colon);
  const engine::AssetBundle* bundle = engine::AssetBundle::FindOpen(bundleName);
  // The names come from the open bundle, so a pattern read before that stays a single, unexpanded
  // reference.
  if (!bundle) return {reference};

  // For "icon_tex:in_*" the colon is at 8 and the size is 13, so 3 characters are taken from 9:
  // "in_".
  const std::string prefix = reference.substr(colon + 1, reference.size() - colon - 2);
  std::vector<std::string> references;
  for (const std::string& name : bundle->AssetNames(engine::Sprite::kSuffix)) {
    if (name.starts_with(prefix)) references.push_back(bundleName + ":" + name);
  }
  return references;
}

}  // namespace

std::shared_ptr<engine::Sprite> FindSprite(const Sprites& sprites, std::string_view name) {
  const auto found = std::ranges::find_if(sprites, [&](const auto& sprite) { return sprite->Name() == name; });
  return found == sprites.end() ? nullptr : *found;
}

SpriteLink MultiSpriteLinks::Find(std::string_view name) const {
  const auto found = std::ranges::find(_links, name, &SpriteLink::name);
  return found == _links.end() ? SpriteLink{} : *found;
}

}  // namespace game

void engine::FieldCodec<game::MultiSprite>::Read(game::MultiSprite& set, const Json& json, FieldReader& reader) {
  std::vector<std::string> entries;
  FieldCodec<std::vector<std::string>>::Read(entries, json, reader);
  set._iconSprites.clear();
  for (const std::string& entry : entries) {
    for (const std::string& reference : game::Expand(entry)) {
      const auto sprite = std::static_pointer_cast<Sprite>(reader.FindAsset(reference, KindOf<Sprite>()));
      // `FindSprite` dereferences each element, so a null must not enter the list.
      if (sprite) set._iconSprites.push_back(sprite);
    }
  }
}

void engine::FieldCodec<game::MultiSpriteLinks>::Read(game::MultiSpriteLinks& set, const Json& json,
                                                      FieldReader& reader) {
  std::vector<std::string> entries;
  FieldCodec<std::vector<std::string>>::Read(entries, json, reader);
  set._links.clear();
  for (const std::string& entry : entries) {
    for (const std::string& reference : game::Expand(entry)) {
      FieldCodec<AssetLink<Sprite>>::Read(set._links.emplace_back(), Json(reference), reader);
    }
  }
}
