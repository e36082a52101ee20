#pragma once

#include <span>

#include "engine/render/triangle_batch.h"
#include "engine/ui/element.h"

namespace engine {

/// Turns what a graphic paints in its own space into triangles on the target.
class Painter {
 public:
  /// A corner of a shape, with its place in the texture.
  struct Point {
    Vec2 position;
    Vec2 uv;
  };

  /// The whole of a texture, as `Quad` takes it.
  static constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

  Painter(TriangleBatch& batch, Vec2 pixelsPerScreenUnit) : _batch(batch), _pixelsPerScreenUnit(pixelsPerScreenUnit) {}

  void Paint(const Element& element);

  /// `uv.min` belongs to the lower left corner. No texture means plain colour.
  void Quad(const Texture* texture, const Rect& area, const Rect& uv, const Color& color);
  void Triangle(const Texture* texture, std::span<const Point, 3> corners, const Color& color);

  /// Whether the element belongs to a disabled control.
  bool IsMuted() const { return _muted; }
  /// `color`, paled if it does.
  Color Muted(Color color) const;

  /// Target pixels to one of the element's units, less the slight scaling of a pop or a pulse.
  float SteadyPixelsPerUnit() const;
  /// Whether anything between these heights can be seen, so that a long text may skip its other lines.
  bool Shows(float bottom, float top) const;
  /// The nearest height that lies on an edge between pixels.
  float SnapHeight(float y) const;

  TriangleBatch& Batch() { return _batch; }
  Mat4 ScreenToPixels() const;
  float Alpha() const { return _alpha; }

 private:
  FlatVertex Vertex(Vec2 position, Vec2 uv, Pixel color) const { return {_axes * position + _origin, uv, color}; }
  Pixel Faded(Color color) const;

  TriangleBatch& _batch;
  Vec2 _pixelsPerScreenUnit;
  glm::mat2 _axes;
  Vec2 _origin;
  Rect _clip;  ///< Pixels.
  float _alpha = 1;
  bool _muted = false;
};

}  // namespace engine
