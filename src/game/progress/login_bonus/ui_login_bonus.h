/*
 * Holds the references through which the letter's logic reaches its window. The components carry
 * no behaviour of their own; LoginBonusFSM fills in texts and sprites and switches the nodes on
 * and off.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"

namespace game {

/// One reward: an item with its count, or an amount of points or tickets.
class UILoginBonusIcon final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  // Either this group or `priceGroup` is switched on, never both: items use the first, points and
  // tickets the second.
  engine::Ref<engine::Node> itemGroup;
  engine::Ref<engine::SpriteImage> itemIcon;
  engine::Ref<engine::Text> itemCount;
  engine::Ref<engine::Node> priceGroup;
  engine::Ref<engine::SpriteImage> priceIcon;
  engine::Ref<engine::Text> priceText;
};

/// The extra reward.
class UILoginBonusCMIcon final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  engine::Ref<engine::SpriteImage> priceIcon;
  engine::Ref<engine::Text> priceText;
};

struct LoginBonusControlParam {
  engine::Ref<engine::Animator> root;
  std::vector<engine::Ref<engine::Node>> bgList;  ///< By `LetterDesign`.
  engine::Ref<engine::Text> msgText;
  std::vector<engine::Ref<engine::Node>> positions;  ///< Inactive until a reward takes them.
  // A template: one copy is made under each position that a reward takes.
  engine::Ref<UILoginBonusIcon> icon;
  engine::Ref<UILoginBonusCMIcon> cmIcon;
  std::shared_ptr<engine::Sprite> moneySprite;
  std::vector<std::shared_ptr<engine::Sprite>> ticketSprites;  ///< By `TicketType`.
  // Replaces the font of `msgText` only when the letter asks for it.
  std::shared_ptr<engine::Font> fatherFont;
  // Hidden on days without an extra reward.
  engine::Ref<engine::Button> cmButton;
  engine::Ref<engine::Text> cmButtonText;
  engine::Ref<engine::Button> nextButton;
};

class UILoginBonus final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  LoginBonusControlParam ControlParam;
};

}  // namespace game
