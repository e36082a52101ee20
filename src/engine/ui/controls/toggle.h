#pragma once

#include "engine/core/signal.h"
#include "engine/ui/controls/control.h"

namespace engine {

class Node;

/// Of the toggles that name it, one at most is on, and a tap cannot turn that one off.
class ToggleGroup final : public Component {
 private:
  friend class Toggle;

  Ref<class Toggle> _chosen;
};

/// A switch that a tap turns on or off, showing one of two marks.
class Toggle final : public Control {
 public:
  void Declare(Fields& fields) override;
  void OnEnable() override { Show(); }
  void OnPointerClick(const PointerEvent& event) override;

  bool IsOn() const { return _isOn; }
  /// Tells `onValueChanged` of a change.
  void SetOn(bool isOn);
  void SetOnSilently(bool isOn);

  Signal<bool> onValueChanged;

 private:
  void Show();

  bool _isOn = false;
  Ref<Node> _onMark;   ///< Active while it is on.
  Ref<Node> _offMark;  ///< Active while it is off.
  Ref<ToggleGroup> _group;
};

}  // namespace engine
