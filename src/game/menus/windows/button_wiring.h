#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace game {

/// Makes `action` all that the button does. A missing button is ignored, here and below.
inline void ReplaceClick(engine::Ref<engine::Button> button, engine::Action action) {
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add(std::move(action));
}

inline void SetButtonLabel(engine::Ref<engine::Button> button, std::string_view textId) {
  if (!button) return;
  if (const auto label = button->GetNode().GetInChildren<engine::Text>()) label->SetTextId(textId);
}

}  // namespace game
