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

}  // namespace engine
