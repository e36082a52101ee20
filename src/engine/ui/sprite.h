#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/assets/image.h"
#include "engine/core/math.h"

namespace engine {

class Texture;

/// How a picture is laid over a rectangle. Lengths are interface units; sides go left, bottom, right, top.
struct SpriteShape {
  void Declare(Fields& fields);
  bool IsSliced() const { return border != Vec4(0); }

  Vec2 size;           ///< Of the part that fills the rectangle.
  Vec4 outset;         ///< What the picture has beyond it: a shadow, a lip.
  Vec4 border;         ///< What never stretches.
  bool tiled = false;  ///< The edges between the corners repeat instead of stretching, as stitches must.
};

/// A picture for the interface: any "Name.webp", with the shape in "Name.shape.json" if there is one.
class Sprite final : public Asset {
 public:
  static constexpr std::string_view kSuffix = kPictureSuffix;
  static constexpr std::string_view kShapeSuffix = ".shape.json";
  static Result<std::shared_ptr<Sprite>> Load(AssetReader& reader);

  explicit Sprite(std::shared_ptr<Texture> picture);

  std::shared_ptr<Texture> texture;
  SpriteShape shape;
};

}  // namespace engine
