#pragma once

#include "engine/render/gpu_object.h"

namespace engine {

class RenderTexture;

/// Colour and depth with several samples to a pixel, for smooth edges.
class MultisampleBuffer {
 public:
  /// A shared buffer, whose content lasts until it is next asked for.
  static MultisampleBuffer& OfSize(int width, int height);

  MultisampleBuffer(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }

  void Bind();

  /// Averages the samples into `target`, which has the same size, and leaves drawing directed there.
  void Resolve(const RenderTexture& target, bool withDepth);

 private:
  int _width;
  int _height;
  GpuObject _color{GpuKind::Renderbuffer};
  GpuObject _depth{GpuKind::Renderbuffer};
  GpuObject _framebuffer{GpuKind::Framebuffer};
};

}  // namespace engine
