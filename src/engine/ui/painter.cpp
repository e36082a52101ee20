/*
 * Maps what a graphic paints in its own units to target pixels and adds it to a batch as tinted
 * triangles. `Paint` first stores the element's transform, alpha, muted state and clip, and then
 * the graphic calls back into the drawing and query methods, which read that state.
 */
#include "engine/ui/painter.h"

#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr float kMutedAlpha = 0.5f;

}  // namespace

void Painter::Paint(const Element& element) {
  _axes = {Vec2(element.toScreen[0]) * _pixelsPerScreenUnit, Vec2(element.toScreen[1]) * _pixelsPerScreenUnit};
  // A transform without area would show nothing. Leaving here also means that `_axes[1].y` cannot
  // be zero for an element whose x axis is level, which `SnapHeight` relies on to divide.
  if (element.graphic->color.a <= 0 || glm::determinant(_axes) == 0) return;
  _origin = Vec2(element.toScreen[3]) * _pixelsPerScreenUnit;
  _alpha = element.alpha;
  _muted = element.muted;
  _clip = {element.clip.min * _pixelsPerScreenUnit, element.clip.max * _pixelsPerScreenUnit};
  _batch.SetClip(_clip.min, _clip.max);
  element.graphic->Paint(*this, element.rect);
}

void Painter::Quad(const Texture* texture, const Rect& area, const Rect& uv, const Color& color) {
  const Pixel tint = Faded(color);
  const FlatVertex corners[] = {
      Vertex(area.min, uv.min, tint),
      Vertex({area.min.x, area.max.y}, {uv.min.x, uv.max.y}, tint),
      Vertex(area.max, uv.max, tint),
      Vertex({area.max.x, area.min.y}, {uv.max.x, uv.min.y}, tint),
  };
  _batch.AddQuad(texture, corners);
}

void Painter::Triangle(const Texture* texture, std::span<const Point, 3> corners, const Color& color) {
  constexpr std::uint32_t kIndices[] = {0, 1, 2};
  FlatVertex vertices[3];
  for (const std::uint32_t i : kIndices) vertices[i] = Vertex(corners[i].position, corners[i].uv, Faded(color));
  _batch.Add(texture, vertices, kIndices);
}

Color Painter::Muted(Color color) const {
  if (_muted) color.a *= kMutedAlpha;
  return color;
}

float Painter::SteadyPixelsPerUnit() const {
  const float scale = glm::length(_axes[1]) / _pixelsPerScreenUnit.y;
  // Rounding the scale to a power of two keeps the result still through a pulse: 0.95 and 1.05
  // both give 1, while 1.5 gives 2.
  return _pixelsPerScreenUnit.y * std::exp2(std::round(std::log2(scale)));
}

bool Painter::Shows(float bottom, float top) const {
  const bool upright = _axes[0].y == 0 && _axes[1].y > 0;
  // Heights tell nothing about a tilted or flipped element, so it counts as visible. A span that
  // merely touches the clip's edge does not.
  return !upright || (_axes[1].y * top + _origin.y > _clip.min.y && _axes[1].y * bottom + _origin.y < _clip.max.y);
}

float Painter::SnapHeight(float y) const {
  if (_axes[0].y != 0) return y;
  // It rounds in pixels and maps back: at 2 pixels per unit and an origin of 0.6, height 3 lies at
  // 6.6, rounds to 7 and returns 3.2.
  return (std::round(_axes[1].y * y + _origin.y) - _origin.y) / _axes[1].y;
}

Mat4 Painter::ScreenToPixels() const { return Compose(Vec3(0), Quat(), Vec3(_pixelsPerScreenUnit, 1)); }

Pixel Painter::Faded(Color color) const {
  color.a *= _alpha;
  return Pixel::From(color);
}

}  // namespace engine
