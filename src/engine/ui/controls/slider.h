#pragma once

#include "engine/core/signal.h"
#include "engine/ui/controls/control.h"

namespace engine {

/// A value between two ends, from left to right. The handle runs the width of its parent.
class Slider final : public Control, public DragHandler {
 public:
  void Declare(Fields& fields) override;
  void OnEnable() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float Value() const { return _value; }
  /// Clamps it, and tells `onValueChanged` of a change.
  void SetValue(float value);
  void SetValueSilently(float value);

  float Min() const { return _min; }
  float Max() const { return _max; }
  Signal<float> onValueChanged;

 private:
  void Show();

  float _value = 0;
  float _min = 0;
  float _max = 1;
  bool _wholeNumbers = false;
  Ref<RectTransform> _fill;
  Ref<RectTransform> _handle;
};

}  // namespace engine
