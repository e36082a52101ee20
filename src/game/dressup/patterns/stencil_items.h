#pragma once

#include <memory>

#include "game/content/params/coat_params.h"
#include "game/menus/windows/common_item_window.h"

namespace engine {
class Sprite;
class SpriteImage;
}  // namespace engine

namespace game {

/// An entry of one of the pattern editor's three lists.
struct StencilItemData : IItemData {
  bool IsCheckMark = false;  ///< It is the decided one.
};

struct StencilPictureData : StencilItemData {
  std::shared_ptr<engine::Sprite> SpriteReference;
};

struct StencilPartData final : StencilPictureData {
  EStencilsParts Parts = EStencilsParts::None;
};

struct StencilsShapeData final : StencilPictureData {
  EStencilsShape Shape = EStencilsShape::None;
};

struct StencilColorData final : StencilItemData {
  int Index = 0;  ///< In the palette.
  engine::Color Color;
};

/// Draws such an entry. Each list has its own kind, which ignores the entries of the others.
class UIStencilIcon : public CommonItem {
 public:
  void Declare(engine::Fields& fields) override;
  engine::Ref<engine::Button> ItemButton() const { return _button; }

 protected:
  engine::Ref<engine::SpriteImage> _image;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Node> _checkMark;
};

}  // namespace game
