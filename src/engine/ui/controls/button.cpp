#include "engine/ui/controls/button.h"

namespace engine {

ENGINE_COMPONENT(Button);
ENGINE_COMPONENT(PointerArea);

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Emit();
}

}  // namespace engine
