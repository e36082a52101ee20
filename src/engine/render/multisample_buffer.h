#pragma once

#include "engine/render/gpu_object.h"

namespace engine {

class RenderTexture;

/// Colour and depth with several samples to a pixel, for smooth edges. There is one, as large as the largest picture
/// that has been smoothed, and a smaller one is drawn in its lower left corner: the screen and a preview of another
/// size share it, where a buffer for each would hold four times their pixels twice.
class MultisampleBuffer {
 public:
  /// The shared buffer, bound for a picture of that size. What is drawn lasts until it is next asked for.
  static MultisampleBuffer& For(int width, int height);

  /// Averages the samples into `target`, which has the size asked for, and leaves drawing directed there.
  void Resolve(const RenderTexture& target, bool withDepth);

 private:
  MultisampleBuffer(int width, int height);
  void Bind();

  int _width;
  int _height;
  int _usedWidth;
  int _usedHeight;
  GpuObject _color{GpuKind::Renderbuffer};
  GpuObject _depth{GpuKind::Renderbuffer};
  GpuObject _framebuffer{GpuKind::Framebuffer};
};

}  // namespace engine
