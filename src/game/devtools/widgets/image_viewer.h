#pragma once

#include <memory>

#include "engine/core/bytes.h"

namespace engine {
class Texture;
}

namespace game::devtools {

/// Shows pictures over everything, from the lower left corner, each added above the ones before, at most as wide as
/// the screen.
struct ImageViewer {
  static void DispImage(std::shared_ptr<engine::Texture> texture);
  /// Data that is no PNG that a texture could hold is logged and shown not.
  static void DispPngData(engine::ByteView bytes);
};

}  // namespace game::devtools
