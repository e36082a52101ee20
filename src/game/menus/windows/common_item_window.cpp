/*
 * Shows a list of items as a grid of icons that are created on demand and reused, with a cursor
 * placed over one of them. Initialize starts loading the cursor, and ChangeItemList fills the
 * grid; either may finish first. SetCursor needs both the cursor and the icon, so the owner calls
 * it again after a list that arrives later than the cursor.
 */
#include "game/menus/windows/common_item_window.h"

#include "game/content/bundles/open_screen.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/util/app_utils.h"
#include "game/menus/windows/button_wiring.h"

namespace game {

ENGINE_COMPONENT(CommonItemWindow);

void CommonItemWindow::Declare(engine::Fields& fields) {
  fields.Required("windowAnimator", _windowAnimator);
  fields.Required("titleText", _titleText);
  fields.Required("itemScrollView", _itemScrollView);
  fields("segment", _segment);
  fields.Required("itemPosParam", _itemPosParam);
  fields.Required("decideButton", _decideButton);
  fields.Required("backButton", _backButton);
  fields("previewEnable", _previewEnable);
  fields("previewButton", _previewButton);
  fields.Required("icon", _iconTemplate);
}

void CommonItemWindow::Initialize(int defaultIndex) {
  AnimationUtil::ChangeFadeAnim(_windowAnimator, FadeAnimStates::Init);
  const auto onCursorLoaded = [this, defaultIndex](engine::RectTransform* cursor) {
    // Without a cursor the window still works, as SetCursor then does nothing.
    if (!cursor) return;
    _cursor = cursor;
    // This runs when the load finishes, so it replaces an index that the owner has set in the
    // meantime.
    CurrentIndex = defaultIndex;
    SetCursor(defaultIndex);
  };
  OpenScreen<engine::RectTransform>(AppUtils::CURSOR_BUNDLE, "UI_cursor_group", Bind(onCursorLoaded),
                                    &_itemScrollView->Content().GetNode());
  if (_previewEnable) _previewButton->GetNode().SetActive(true);
}

void CommonItemWindow::SetButtonAction(engine::Action decideAction, engine::Action previewAction,
                                       engine::Action backAction) {
  ReplaceClick(_decideButton, std::move(decideAction));
  SetButtonLabel(_decideButton, "Window_Decide");
  ReplaceClick(_backButton, std::move(backAction));
  // Without a preview, previewAction is dropped and the button, an optional field, is not touched.
  if (!_previewEnable) return;
  ReplaceClick(_previewButton, std::move(previewAction));
  SetButtonLabel(_previewButton, "Window_Preview");
}

void CommonItemWindow::FadeWindow(bool fadeIn) {
  AnimationUtil::ChangeFadeAnim(_windowAnimator, fadeIn ? FadeAnimStates::FadeIn : FadeAnimStates::FadeOut);
}

void CommonItemWindow::ChangeItemList(std::span<const IItemData* const> items,
                                      engine::Callback<void(CommonItem&, int)> init) {
  const int count = static_cast<int>(items.size());
  engine::RectTransform& content = _itemScrollView->Content();
  engine::Vec2 size = content.SizeDelta();
  SwipeScrollView::AutoContentSize(size, _segment, _itemPosParam, count);
  content.SetSizeDelta(size);

  while (std::ssize(ContentItemList) < count) AddIcon();
  // Covers the icons left over from a longer list as well: with 5 icons and 3 items, 0 to 2 are
  // shown and filled, and 3 and 4 are hidden.
  for (int i = 0; HasIcon(i); ++i) {
    CommonItem& icon = *ContentItemList[i];
    icon.GetNode().SetActive(i < count);
    if (i >= count) continue;
    // Runs before SetParam, so that the owner can prepare an icon before it receives its item. The
    // pointers in items must not be null.
    init(icon, i);
    icon.SetParam(*items[i]);
  }
  // Each new list starts from the same scroll position, wherever the last one was left.
  _itemScrollView->SetVerticalPosition(1);
}

void CommonItemWindow::AddIcon() {
  const int index = static_cast<int>(ContentItemList.size());
  // A segment whose y is 0 becomes (1, 0), whatever its x; the default (0, 4) stays (0, 4).
  const engine::Int2 rows = _segment.y != 0 ? engine::Int2(0, _segment.y) : engine::Int2(1, 0);
  const auto icon = Instantiate(*_iconTemplate, &_itemScrollView->Content().GetNode()).Get<CommonItem>();
  // The place depends on the index alone and is set once, so an icon that is reused for another
  // item stays where it is.
  icon->rectTransform().SetAnchoredPosition(SwipeScrollView::ItemPosition(index, rows, _itemPosParam));
  ContentItemList.push_back(icon);
}

void CommonItemWindow::SetItemParam(int index, const IItemData& item) {
  if (HasIcon(index)) ContentItemList[index]->SetParam(item);
}

void CommonItemWindow::SetCursor(int index) {
  if (!_cursor) return;
  // HasIcon counts hidden icons too, so after a shorter list the index should be below the number
  // of items.
  _cursor->GetNode().SetActive(HasIcon(index));
  if (!HasIcon(index)) return;
  const engine::RectTransform& icon = ContentItemList[index]->rectTransform();
  _cursor->GetNode().SetSiblingIndex(0);
  // The anchors are copied before the position, because an anchored position is measured from
  // them.
  _cursor->SetAnchors(icon.AnchorMin(), icon.AnchorMax());
  _cursor->SetAnchoredPosition(icon.AnchoredPosition());
}

}  // namespace game
