#pragma once

#include <span>
#include <vector>

#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/rect_transform.h"

namespace game {

/// One page of a `SwipeScrollView`.
class ISwipeScrollItem : public engine::Component {
 public:
  engine::RectTransform& Rect() const;
  virtual void SetAlpha(float alpha) = 0;
};

/// Where the first item of a grid lies, and the step from one to the next.
struct GridSteps {
  void Declare(engine::Fields& fields) {
    fields.Required("first", first);
    fields.Required("step", step);
  }

  engine::Vec2 first;
  engine::Vec2 step;
};

/// Makes the scroll area on its node a row of pages that snaps to the nearest, and fades its neighbours.
class SwipeScrollView final : public engine::Component, public engine::DragHandler {
 public:
  enum class ScrollMode { HORIZONTAL, VERTICAL };

  // Grids in any scroll area. A `segment` x gives the items in each column; else its y gives those in each row.

  /// Changes only the side along which the grid grows.
  static void AutoContentSize(engine::Vec2& size, engine::Int2 segment, const GridSteps& grid, int count);
  static engine::Vec2 ItemPosition(int index, engine::Int2 segment, const GridSteps& grid);
  static void AutoContentItemsPosition(std::span<const engine::Ref<engine::RectTransform>> items, engine::Int2 segment,
                                       const GridSteps& grid);

  void Declare(engine::Fields& fields) override;

  void AddItem(ISwipeScrollItem& page);
  void Initialize();
  /// Jumps to the page; ignores an index that is none.
  void SetFocusIndex(int index);
  int CurrentIndex() const { return _currentIndex; }
  void SetCurrentIndex(int index);
  void SetFadeEnabled(bool enabled);
  int StepCount() const { return static_cast<int>(Items.size()); }

  void OnBeginDrag(const engine::PointerEvent&) override { _snapBack.Stop(); }
  void OnDrag(const engine::PointerEvent&) override;
  void OnEndDrag(const engine::PointerEvent&) override;

  std::vector<engine::Ref<ISwipeScrollItem>> Items;
  float SwipeSpeed = 5;
  engine::Callback<void(int)> OnIndexChanged;

 private:
  void OnCreate() override { GetScrollRect().inertia = false; }
  void OnEnable() override { Initialize(); }
  void OnDisable() override;

  engine::ScrollArea& GetScrollRect() const;
  int Axis() const { return static_cast<int>(_mode); }
  float PositionOf(int index) const;
  float NormalizedPosition() const { return GetScrollRect().NormalizedPosition()[Axis()]; }
  void SetNormalizedPosition(float position);
  void ResetSize();
  void ResetPosition();
  void UpdataDisplay();
  engine::Routine SnapBackRoutine(float target);

  ScrollMode _mode = ScrollMode::HORIZONTAL;
  int _currentIndex = 0;
  bool _fadeEnabled = true;
  engine::Routine _snapBack;
};

}  // namespace game
