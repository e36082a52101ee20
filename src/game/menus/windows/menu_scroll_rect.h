#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "game/foundation/widgets/swipe_scroll_view.h"
#include "game/menus/windows/menu_icon.h"

namespace game {

/// The scrolling grid of an item window: the remove button, when it is offered, and then the icons.
class MenuScrollRect final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override { fields.Required("removeButton", _removeButton); }

  engine::ScrollArea& ScrollView() const;
  engine::Ref<engine::Button> RemoveButton() const { return _removeButton; }
  bool IsHaveRemove() const { return _isHaveRemove; }
  void SetHaveRemove(bool shown);

  /// Places everything, sizes the content for the first `iconCount` icons, and scrolls to the top.
  void Arrange(int iconCount, int columns, const GridSteps& grid);

  std::vector<engine::Ref<IMenuIcon>> IconParamList;  ///< In the order of the records; any beyond them are hidden.
  bool IsSelectRemove = false;                        ///< The cursor is on the remove button.

 private:
  engine::Ref<engine::Button> _removeButton;
  bool _isHaveRemove = false;
};

}  // namespace game
