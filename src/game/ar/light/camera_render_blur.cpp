#include "game/ar/light/camera_render_blur.h"

#include "engine/render/full_screen_pass.h"
#include "engine/render/size_cache.h"
#include "engine/scene/node.h"

namespace game {

ENGINE_COMPONENT(CameraRenderBlur);

void CameraRenderBlur::Start() {
  _blurSize = 0;
  if (const auto camera = GetNode().Get<engine::Camera>()) camera->onDrawn.Add(Bind(&CameraRenderBlur::OnDrawn));
}

void CameraRenderBlur::setBlurSize(float value) {
  const float size = std::clamp(value, 0.0f, 1.0f);
  if (size == _blurSize) return;
  _blurSize = size;
  if (const auto camera = GetNode().Get<engine::Camera>()) camera->Redraw();  // The picture kept is blurred as it was.
}

// Through a quarter and an eighth of the picture and back, each step through the material.
void CameraRenderBlur::OnDrawn(engine::RenderTexture& picture) {
  if (_blurSize < kLeast || !_material) return;
  static engine::SizeCache<engine::RenderTexture> quarter, eighth;
  _material->SetFloat("_BlurSize", _blurSize * _blurMax);
  const int width = picture.Width(), height = picture.Height();
  engine::RenderTexture& small = quarter.OfSize(std::max(width / 4, 1), std::max(height / 4, 1));
  engine::RenderTexture& smaller = eighth.OfSize(std::max(width / 8, 1), std::max(height / 8, 1));
  engine::DrawFullScreen(*_material, &picture, small);
  engine::DrawFullScreen(*_material, &small, smaller);
  engine::DrawFullScreen(*_material, &smaller, picture);
}

}  // namespace game
