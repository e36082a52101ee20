#pragma once

#include <span>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/foundation/widgets/swipe_scroll_view.h"

namespace game {

/// What one icon shows. Each screen has its own kind.
struct IItemData {
  virtual ~IItemData() = default;
};

/// An icon of a `CommonItemWindow`.
class CommonItem : public engine::Component {
 public:
  engine::RectTransform& rectTransform() const { return *GetNode().Get<engine::RectTransform>(); }
  virtual void SetParam(const IItemData& item) = 0;
};

/// A scrolling grid of choices with a cursor, and buttons to decide, go back and preview.
class CommonItemWindow final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// The cursor loads meanwhile, and then appears on `defaultIndex`.
  void Initialize(int defaultIndex);
  void SetButtonAction(engine::Action decideAction, engine::Action previewAction, engine::Action backAction);
  void SetTitle(const std::string& title) { _titleText->SetText(title); }
  void FadeWindow(bool fadeIn);

  /// Reuses the icons that exist and hides those left over. `init` sees each icon that is shown, with its index.
  void ChangeItemList(std::span<const IItemData* const> items, engine::Callback<void(CommonItem&, int)> init = {});
  void SetItemParam(int index, const IItemData& item);
  /// Hides the cursor for an index without an icon. It leaves `CurrentIndex` to the owner.
  void SetCursor(int index);

  int CurrentIndex = 0;
  std::vector<engine::Ref<CommonItem>> ContentItemList;

 private:
  bool HasIcon(int index) const { return index >= 0 && index < std::ssize(ContentItemList); }
  void AddIcon();

  engine::Ref<engine::Animator> _windowAnimator;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::ScrollArea> _itemScrollView;
  engine::Int2 _segment{0, 4};
  GridSteps _itemPosParam;
  engine::Ref<engine::Button> _decideButton;
  engine::Ref<engine::Button> _backButton;
  bool _previewEnable = false;
  engine::Ref<engine::Button> _previewButton;
  std::shared_ptr<engine::Template> _iconTemplate;
  engine::Ref<engine::RectTransform> _cursor;
};

}  // namespace game
