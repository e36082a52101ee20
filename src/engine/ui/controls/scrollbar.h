#pragma once

#include "engine/core/signal.h"
#include "engine/ui/controls/control.h"

namespace engine {

/// Shows which part of something long is in view, and moves it when dragged.
class Scrollbar final : public Control, public DragHandler {
 public:
  void Declare(Fields& fields) override;
  void OnEnable() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  /// 0 at the left or the bottom, 1 at the other end.
  float Value() const { return _value; }
  void SetValue(float value);
  /// `handleShare` is the handle's length as a share of the bar's. Tells nobody.
  void Follow(float value, float handleShare);

  Signal<float> onValueChanged;

 private:
  void Show();

  float _value = 0;
  float _handleShare = 0.2f;
  bool _vertical = false;
  Ref<RectTransform> _handle;
};

}  // namespace engine
