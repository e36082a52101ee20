#pragma once

#include "engine/core/signal.h"
#include "engine/ui/controls/control.h"

namespace engine {

/// Tells `onClick` of a tap that lifts where it pressed, unless the button is disabled.
class Button : public Control {
 public:
  void OnPointerClick(const PointerEvent& event) override;

  Signal<> onClick;
};

/// Reports the finger's doings on an element that is no control.
class PointerArea final : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override { onDown.Emit(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp.Emit(event); }
  void OnPointerClick(const PointerEvent& event) override { onClick.Emit(event); }

  Signal<const PointerEvent&> onDown, onUp, onClick;
};

}  // namespace engine
