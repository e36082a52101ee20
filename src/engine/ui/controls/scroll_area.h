#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class RectTransform;
class Scrollbar;

/// Slides its content within the content's parent, which should be a `ClipArea`. It follows the finger, coasts, and
/// springs back from beyond the ends. Content that is shorter than the view rests at the left and the top.
class ScrollArea final : public Component, public DragHandler, public WheelHandler {
 public:
  void Declare(Fields& fields) override;
  Result<> Validate() const override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  RectTransform& Content() const { return *_content; }

  /// 0 when the content's left or bottom end is in view, 1 for its right or top end.
  Vec2 NormalizedPosition() const;
  void SetHorizontalPosition(float position) { SetNormalizedPosition(0, position); }
  void SetVerticalPosition(float position) { SetNormalizedPosition(1, position); }

  /// Scrolls as little as it takes to show the whole of an element of the content.
  void Reveal(const RectTransform& element);
  void StopMovement() { _velocity = Vec2(0); }

  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  bool elastic = true;
  Signal<Vec2> onValueChanged;  ///< Tells the normalised position.

 private:
  const RectTransform& View() const;
  /// In the view's space.
  Rect BoundsInView(const RectTransform& element) const;
  Vec2 Freedom() const { return {horizontal, vertical}; }
  /// How far the content is beyond its ends.
  Vec2 Overshoot() const;
  void MoveContent(Vec2 step);
  void SetNormalizedPosition(int axis, float position);
  void Coast(float seconds);
  void UpdateScrollbar();
  void OnScrollbarMoved(float position) { SetNormalizedPosition(vertical, position); }

  Ref<RectTransform> _content;
  Ref<Scrollbar> _scrollbar;  ///< For the vertical axis if that scrolls; hidden while everything is in view.
  bool _isDragging = false;
  Vec2 _grip;  ///< From the finger to the content's position.
  Vec2 _velocity;
  Vec2 _lastPosition;
};

}  // namespace engine
