/*
 * Turns a scroll area into a strip of pages spaced by the size of the first, and offers static
 * helpers that lay out plain grids. Initialize drops dead pages, sizes and places the rest, then
 * scrolls to the current one through SetFocusIndex. A drag derives _currentIndex from the scroll
 * position, and its end starts a routine that eases the area to that page. Positions run from 0 to
 * 1 over the strip, and the fading is worked out from them.
 */
#include "game/foundation/widgets/swipe_scroll_view.h"

#include "engine/scene/node.h"

namespace game {

using engine::Int2;
using engine::Vec2;

ENGINE_COMPONENT(SwipeScrollView);

engine::RectTransform& ISwipeScrollItem::Rect() const { return *GetNode().Get<engine::RectTransform>(); }

void SwipeScrollView::AutoContentSize(Vec2& size, Int2 segment, const GridSteps& grid, int count) {
  const int axis = segment.x != 0 ? 0 : 1;
  const int perLine = segment[axis];
  if (perLine == 0) return;
  // Counts the gaps between lines, not the lines: with 3 per line, 7 items make 3 lines and 7 / 3
  // = 2 gaps, while 6 items fill 2 lines exactly, so one is taken off.
  const int steps = count / perLine - (count % perLine == 0 && perLine != 1 ? 1 : 0);
  size[axis] = 2 * std::abs(grid.first[axis]) + std::abs(grid.step[axis]) * static_cast<float>(steps);
}

Vec2 SwipeScrollView::ItemPosition(int index, Int2 segment, const GridSteps& grid) {
  // With segment.x = 3, index 7 lands in column 2, row 1; the segment.y branch swaps the two
  // roles.
  if (segment.x != 0) return grid.first + grid.step * Vec2(index / segment.x, index % segment.x);
  if (segment.y != 0) return grid.first + grid.step * Vec2(index % segment.y, index / segment.y);
  return grid.first;
}

void SwipeScrollView::AutoContentItemsPosition(std::span<const engine::Ref<engine::RectTransform>> items, Int2 segment,
                                               const GridSteps& grid) {
  for (int i = 0; i < std::ssize(items); ++i) items[i]->SetAnchoredPosition(ItemPosition(i, segment, grid));
}

void SwipeScrollView::Declare(engine::Fields& fields) {
  fields("mode", _mode);
  fields("fadeEnabled", _fadeEnabled);
  fields("swipeSpeed", SwipeSpeed);
}

engine::ScrollArea& SwipeScrollView::GetScrollRect() const { return *GetNode().Get<engine::ScrollArea>(); }

void SwipeScrollView::AddItem(ISwipeScrollItem& page) {
  Items.emplace_back(page);
  Initialize();
}

void SwipeScrollView::Initialize() {
  std::erase_if(Items, [](const auto& page) { return !page; });
  // An empty view switches itself off. A disabled one with pages is switched on, and the layout
  // then comes from OnEnable calling Initialize again.
  if (Items.empty() || !IsEnabled()) return SetEnabled(!Items.empty());

  engine::ScrollArea& area = GetScrollRect();
  area.SetEnabled(true);
  area.horizontal = _mode == ScrollMode::HORIZONTAL;
  area.vertical = _mode == ScrollMode::VERTICAL;
  ResetSize();
  ResetPosition();
  // UpdataDisplay touches just the current page and its neighbours, so pages further off must
  // start out hidden.
  if (_fadeEnabled) {
    for (const auto& page : Items) page->SetAlpha(0);
  }
  // Pages may have gone since the last layout: index 4 with 3 pages left becomes 2.
  SetFocusIndex(std::clamp(_currentIndex, 0, StepCount() - 1));
}

void SwipeScrollView::OnDisable() {
  GetScrollRect().SetEnabled(false);
  // A swipe cut short would otherwise leave the strip between two pages.
  SetFocusIndex(_currentIndex);
}

void SwipeScrollView::ResetSize() {
  Vec2 size = Items[0]->Rect().Size();
  size[Axis()] *= static_cast<float>(StepCount());
  GetScrollRect().Content().SetSize(size);
}

void SwipeScrollView::ResetPosition() {
  Vec2 step;
  step[Axis()] = Items[0]->Rect().Size()[Axis()];
  for (int i = 0; i < StepCount(); ++i) Items[i]->Rect().SetAnchoredPosition(step * static_cast<float>(i));
}

float SwipeScrollView::PositionOf(int index) const {
  // Index 2 of 5 pages lies at 2 / 4 = 0.5; a lone page would divide by zero.
  return StepCount() < 2 ? 0 : static_cast<float>(index) / static_cast<float>(StepCount() - 1);
}

void SwipeScrollView::SetNormalizedPosition(float position) {
  engine::ScrollArea& area = GetScrollRect();
  _mode == ScrollMode::VERTICAL ? area.SetVerticalPosition(position) : area.SetHorizontalPosition(position);
}

void SwipeScrollView::SetFocusIndex(int index) {
  if (index < 0 || index >= StepCount()) return;
  SetNormalizedPosition(PositionOf(index));
  SetCurrentIndex(index);
  UpdataDisplay();
}

void SwipeScrollView::SetCurrentIndex(int index) {
  // The index is stored before the callback runs, so a handler that reads CurrentIndex gets the
  // new page.
  if (index != std::exchange(_currentIndex, index)) OnIndexChanged(index);
}

void SwipeScrollView::SetFadeEnabled(bool enabled) {
  if (std::exchange(_fadeEnabled, enabled) && !enabled) {
    for (const auto& page : Items) page->SetAlpha(1);
  }
}

void SwipeScrollView::OnDrag(const engine::PointerEvent&) {
  if (Items.empty()) return;
  const int last = StepCount() - 1;
  // With 5 pages, position 0.6 gives 0.6 * 4 = 2.4 and so page 2.
  SetCurrentIndex(std::clamp(engine::RoundToInt(NormalizedPosition() * static_cast<float>(last)), 0, last));
  UpdataDisplay();
}

void SwipeScrollView::OnEndDrag(const engine::PointerEvent&) {
  if (Items.empty()) return;
  _snapBack.Stop();
  _snapBack = SnapBackRoutine(PositionOf(_currentIndex));
  StartRoutine(_snapBack);
}

engine::Routine SwipeScrollView::SnapBackRoutine(float target) {
  // The area keeps its position in units, so reading it back is less exact than a float.
  constexpr float kArrived = 1e-4f;
  while (StepCount() > 1 && std::abs(target - NormalizedPosition()) >= kArrived) {
    co_await engine::NextFrame();
    // Covers a share of the remaining distance: at speed 5, a frame of 0.02 s closes a tenth of
    // it. The steps shrink near the target, hence the tolerance above and the exact placement
    // after the loop.
    SetNormalizedPosition(engine::Lerp(NormalizedPosition(), target, engine::Time::Delta() * SwipeSpeed));
    UpdataDisplay();
  }
  SetNormalizedPosition(target);
}

void SwipeScrollView::UpdataDisplay() {
  if (!_fadeEnabled) return;
  for (int i = std::max(_currentIndex - 1, 0); i <= std::min(_currentIndex + 1, StepCount() - 1); ++i) {
    // With 5 pages, position 0.375 is 1.5 pages along, so pages 1 and 2 are each half a page away
    // and get alpha 0.5. A lone page is 0 away and stays opaque.
    const float pagesAway = std::abs(NormalizedPosition() - PositionOf(i)) * static_cast<float>(StepCount() - 1);
    if (Items[i]) Items[i]->SetAlpha(glm::smoothstep(0.0f, 1.0f, 1 - pagesAway));
  }
}

}  // namespace game
