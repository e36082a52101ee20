#include "engine/ui/raw_image.h"

#include "engine/render/texture.h"
#include "engine/ui/painter.h"

namespace engine {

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
  painter.Quad(texture.get(), rect, uv, painter.Muted(color));
}

}  // namespace engine
