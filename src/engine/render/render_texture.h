#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/texture.h"

namespace engine {

class Material;

/// Makes premultiplied alpha straight.
void Unpremultiply(std::span<Pixel> pixels);

/// A texture that is drawn into: by a camera, a triangle batch or a full-screen pass. It starts out clear, and holds
/// premultiplied alpha.
class RenderTexture final : public Texture {
 public:
  /// Sizes are in pixels, and at least 1.
  RenderTexture(int width, int height);

  /// Makes the picture the result of one full-screen pass of `material`, as the material stands now. The pass runs
  /// when the picture is first needed, so game logic may call this although no frame is ever drawn.
  void Compute(const Material& material);

  void Clear(const Color& color);

  /// Waits for the drawing to finish. The result has straight alpha.
  Image ReadPixels() const;
  /// The same with alpha premultiplied, as it is held, into `picture`, whose memory is used again where it is large
  /// enough: for a picture read in every frame, whose alpha can then be made straight on another thread.
  void ReadPremultiplied(Image& picture) const;

  unsigned Prepare(Use use) const override;
  bool IsPrepared(Use) const override { return _color.Exists() && !_pendingPass; }

  /// Directs drawing here. Row 0 is the picture's top, as in every texture, so clip space has y down.
  void BindAsTarget(bool withDepth = false) const;
  /// Copies its colour, and its depth if asked, over those of `other`, of the same size, and leaves drawing directed
  /// there.
  void CopyInto(const RenderTexture& other, bool withDepth = true) const;
  /// Grows each time something may have drawn here, so that what was made from the picture can tell it changed.
  std::uint64_t Drawings() const { return _drawings; }

  /// The box, in uv, outside which the picture is clear: the whole picture unless the camera that has just drawn it
  /// on a clear background says less. Whatever draws here next makes it the whole picture again.
  const Rect& ShownArea() const { return _shownArea; }
  void SetShownArea(const Rect& area) { _shownArea = area; }

 private:
  mutable GpuObject _color{GpuKind::Texture};
  mutable GpuObject _depth{GpuKind::Renderbuffer};
  mutable GpuObject _framebuffer{GpuKind::Framebuffer};
  mutable std::shared_ptr<const Material> _pendingPass;
  mutable Rect _shownArea{Vec2(0.0f), Vec2(1.0f)};
  mutable std::uint64_t _drawings = 0;
};

}  // namespace engine
