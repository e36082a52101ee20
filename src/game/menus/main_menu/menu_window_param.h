#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace game {

/// The views of one command window. Its entries are the tiles of a grid, in the order of their values; the grid closes
/// the gaps that hidden ones leave.
class MenuWindowParam final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  int ItemCount() const { return _items->ChildCount(); }
  engine::Node& Item(int entry) const { return _items->Child(entry); }
  std::optional<int> FirstShownItem() const;
  /// The label of the entry's lock; its parent is the overlay.
  engine::Text& LockText(int entry) const;

  engine::Ref<engine::Button> back, decide;
  engine::Ref<engine::Text> windowName, menuDiscription;

 private:
  engine::Ref<engine::Node> _items;
};

}  // namespace game
