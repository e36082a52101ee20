#pragma once

#include <memory>

#include "engine/core/bytes.h"

namespace engine {
class Node;
class Texture;
}  // namespace engine

namespace game::devtools {

/// Shows pictures over everything, from the lower left corner, each added above the ones before, at most as wide as
/// the screen.
struct ImageViewer {
  /// The size that the canvas of the pictures fits to the screen.
  static constexpr float REFERENCE_WIDTH = 1280;
  static constexpr float REFERENCE_HEIGHT = 720;

  /// The image's node, for a caller that lays several out, or none without a texture.
  static engine::Node* DispImage(std::shared_ptr<engine::Texture> texture);
  /// Data that is no PNG that a texture could hold is logged and shown not.
  static engine::Node* DispPngData(engine::ByteView bytes);
};

}  // namespace game::devtools
