#pragma once

#include "engine/scene/node.h"
#include "game/home/decor/decor_payment.h"

namespace game {

/// The tile of a theme or a pattern.
class ChangeThemeIcon final : public engine::Component {
 public:
  struct Marks {
    bool buyable = false;
    bool isNew = false;
    bool selected = false;  ///< The room has it now.
    bool underCursor = false;
  };

  void Declare(engine::Fields& fields) override;

  void UpdateParam(const RoomItemParam& item, std::shared_ptr<engine::Sprite> picture, Marks marks);
  engine::Button& Button() const { return *_button; }

 private:
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::SpriteImage> _icon;
  engine::Ref<engine::Node> _new, _check, _lock, _cursor;
  PriceTag _tag;
};

}  // namespace game
