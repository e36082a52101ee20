/*
 * Loads a sprite: the decoded picture becomes its texture, and a shape file found beside it
 * overrides the shape taken from the picture's own size. A shape file that fails to parse fails
 * the whole load.
 */
#include "engine/ui/sprite.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_reader.h"
#include "engine/render/texture.h"

namespace engine {

void SpriteShape::Declare(Fields& fields) {
  fields.Required("size", size);
  fields("outset", outset);
  fields("border", border);
  fields("tiled", tiled);
}

// `texture` is declared before `shape`, so it is already set when its size is read here.
Sprite::Sprite(std::shared_ptr<Texture> picture) : texture(std::move(picture)), shape{.size = texture->Size()} {}

Result<std::shared_ptr<Sprite>> Sprite::Load(AssetReader& reader) {
  Result<std::shared_ptr<Texture>> picture = Texture::Decode(reader.SharedData(), reader.TakeDecodedPicture());
  if (!picture) return picture.Failure();
  auto sprite = std::make_shared<Sprite>(*std::move(picture));

  if (const Bytes* file = reader.Bundle().File(std::string(reader.Name()).append(kShapeSuffix))) {
    const Result<Json> shape = Json::Parse(AsText(*file));
    if (!shape) return shape.Failure();
    FieldsOf(sprite->shape).Read(*shape, reader);
  }
  // Painting divides by this size, and a shape file can set it to anything.
  if (sprite->shape.size.x <= 0 || sprite->shape.size.y <= 0) return Error{"the sprite has no size"};
  // The interface draws it flat; a template loaded under a cover mostly shows as the cover goes.
  Texture::PrepareUnderCover(sprite->texture, Texture::Use::Flat);
  return sprite;
}

}  // namespace engine
