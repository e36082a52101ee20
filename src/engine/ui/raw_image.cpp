#include "engine/ui/raw_image.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

/// Cuts `area` and its `uv` down to where `uv` lies within `shown`; false where nothing of it is left.
bool CutToShown(Rect& area, Rect& uv, const Rect& shown) {
  for (int axis = 0; axis < 2; ++axis) {
    const float from = uv.min[axis], to = uv.max[axis];
    const float low = std::max(std::min(from, to), shown.min[axis]);
    const float high = std::min(std::max(from, to), shown.max[axis]);
    if (low >= high) return false;
    const float cutFrom = from < to ? low : high, cutTo = from < to ? high : low;
    const auto at = [&](float u) { return area.min[axis] + (u - from) / (to - from) * area.Size()[axis]; };
    const float start = at(cutFrom), end = at(cutTo);
    area.min[axis] = start;
    area.max[axis] = end;
    uv.min[axis] = cutFrom;
    uv.max[axis] = cutTo;
  }
  return true;
}

}  // namespace

ENGINE_COMPONENT(RawImage);

void RawImage::Declare(Fields& fields) {
  Graphic::Declare(fields);
  fields("texture", texture);
  fields("keepsShape", keepsShape);
}

void RawImage::Paint(Painter& painter, const Rect& rect) {
  if (!texture) return;
  Rect uv = Painter::kWholeTexture;
  if (keepsShape) {
    const Vec2 scales = rect.Size() / Vec2(texture->Width(), texture->Height());
    const Vec2 half = uv.Size() * scales / std::max(scales.x, scales.y) / 2.0f;
    uv = {uv.Center() - half, uv.Center() + half};
  }
  Rect area = rect;
  // A camera's picture is often clear but for the pet in its middle, and a software renderer blends every pixel.
  // A camera that draws where its picture is shown needs the whole of it.
  if (const auto* picture = dynamic_cast<const RenderTexture*>(texture.get());
      picture && !Camera::DrawingWhereShown(picture) && !CutToShown(area, uv, picture->ShownArea())) {
    return;
  }
  painter.Quad(texture.get(), area, uv, painter.Muted(color));
}

}  // namespace engine
