#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Texture;

/// Stretches a texture over its rectangle: a camera's picture, a photo, a plot. Without one it shows nothing.
class RawImage final : public Graphic {
 public:
  void Declare(Fields& fields) override;
  void Paint(Painter& painter, const Rect& rect) override;

  std::shared_ptr<Texture> texture;
  bool keepsShape = false;  ///< The texture covers the rectangle undistorted, and what sticks out is cut off.
};

}  // namespace engine
