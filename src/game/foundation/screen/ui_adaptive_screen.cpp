/*
 * Insets the node's rectangle once, at creation; the top inset is negated because that offset
 * points downward.
 */
#include "game/foundation/screen/ui_adaptive_screen.h"

#include "engine/ui/rect_transform.h"

namespace game {

ENGINE_COMPONENT(UIAdaptiveScreen);

void UIAdaptiveScreen::OnCreate() {
  GetNode().GetOrAdd<engine::RectTransform>().SetOffsets({0, GetSafeBottom()}, {0, -GetSafeTop()});
}

}  // namespace game
