#pragma once

#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace game {

/// The screen is letter-boxed to the reference size and has no notch, so all of it is safe.
class ScreenUtil {
 public:
  static constexpr float fitWidth = engine::Screen::kWidth;
  static constexpr float fitHeight = engine::Screen::kHeight;
  /// Pixels of the band above the safe area.
  static constexpr float safeTop_native = 0;
  static constexpr float safeTop = safeTop_native;
  static constexpr float safeBottom = 0;
  static constexpr float popupHeaderHeight = 132;

  /// The nearest above the element, 15 levels up at most.
  static engine::Ref<engine::Canvas> getParentCanvas(const engine::Node& element) {
    constexpr int kLevels = 15;
    const engine::Node* node = element.Parent();
    for (int level = 0; node && level < kLevels; ++level, node = node->Parent()) {
      if (const auto canvas = node->Get<engine::Canvas>()) return canvas;
    }
    return {};
  }
};

}  // namespace game
