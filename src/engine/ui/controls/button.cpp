/*
 * Passes a click on to onClick while the button is interactable.
 */
#include "engine/ui/controls/button.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Emit();
}

}  // namespace engine
