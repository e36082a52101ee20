#pragma once

#include "engine/scene/node.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/menus/windows/multi_sprite.h"

namespace engine {
class Animator;
}

namespace game {

/// The pictures that the icons of a category window choose from by their ids.
class SpriteManager final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override {
    fields("spriteSet", _spriteSet);
    fields("spriteClothes", _spriteClothes);
  }

  const Sprites& SpriteSet() const { return _spriteSet; }
  /// A list for each top button.
  const std::vector<Sprites>& SpriteClothes() const { return _spriteClothes; }

 private:
  Sprites _spriteSet;
  std::vector<Sprites> _spriteClothes;
};

/// An icon of a category window. Set its values, and it redraws itself within the frame. It draws only the marks whose
/// nodes its template names.
class IconManage final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// On its first child. Takes the button states of `AnimationUtil`.
  engine::Ref<engine::Animator> ButtonAnimator() const;

  int IconId = 0;
  int ParentSelect = 0;  ///< Which list of clothes holds the picture.
  int Amount = 0;
  int UsingAmount = 0;  ///< Chosen for the pets, and so not shown as in stock.
  int Durable = 0;
  int Price = 0;
  bool Ticket = false;  ///< The price is in tickets of the kind `TicketNum`.
  int TicketNum = 0;
  bool Remove = false;        ///< It is the one in use.
  bool RemoveOthers = false;  ///< It is in use elsewhere.
  bool New = false;
  bool Purchase = false;      ///< Bought already: a mark takes the place of the price.
  bool ReleaseLevel = false;  ///< On sale.

 private:
  void Start() override;
  void LateUpdate() override;

  void SpriteLoad();
  void DrawPrice();

  engine::Ref<engine::Node> ImageRemove, ImageRemoveOthers, ImageNew, ObjPurchase, ObjPrice;
  engine::Ref<engine::Text> TextAmount, TextDurable, TextPrice;
  engine::Ref<engine::SpriteImage> ImageMain, MoneyIcon;
  Sprites IconSprite;  ///< The tickets.
  engine::Ref<SpriteManager> _spriteManager;
  bool CheckReleaseLevel = false;  ///< What is not on sale bears no new mark.
  bool CheckClothes = false;
  std::shared_ptr<engine::Sprite> _moneySprite;
};

}  // namespace game
