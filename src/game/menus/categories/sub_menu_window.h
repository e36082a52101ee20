#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/windows/multi_sprite.h"

namespace game {

/// On a tab of a category window: the tab hides itself until its window has a use for it.
class CategoryManager final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  const Sprites& SpriteSet() const { return _spriteSet; }
  /// Keeps the tab shown: its window has a use for it.
  void EnableCategory() { _categoryEnabled = true; }

 private:
  void Update() override;

  Sprites _spriteSet;
  bool _categoryEnabled = false;
};

/// The parts of a category window. Each category has a page, a tab and a list of slots; a slot's first child is its
/// icon, with the `IconManage`.
class SubMenuWindow : public engine::Component {
 public:
  using IconRect = std::vector<engine::Ref<engine::RectTransform>>;

  void Declare(engine::Fields& fields) override;

  engine::Ref<engine::Animator> _windowAnim;
  std::vector<engine::Ref<engine::RectTransform>> _iconRectParent;  ///< The pages, each with a fade animator.
  std::vector<IconRect> _iconRect;
  std::vector<engine::Ref<engine::Animator>> _categoryAnim;  ///< The tabs.
  engine::Ref<engine::RectTransform> _scrollbarRect;
  engine::Ref<engine::RectTransform> _windowArrow;  ///< Points at the current top button.
  engine::Ref<engine::Text> _windowDescription, _windowTitle, _itemEmpty;
};

}  // namespace game
