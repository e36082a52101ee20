#include "game/devtools/widgets/camera_screen_shot.h"

#include "engine/platform/screen.h"
#include "engine/scene/node.h"

namespace game::devtools {

ENGINE_COMPONENT(CameraScreenShot);

void CameraScreenShot::Start() {
  if (const auto camera = GetNode().Get<engine::Camera>()) camera->onDrawn.Add(Bind(&CameraScreenShot::OnDrawn));
}

void CameraScreenShot::toScreenshot(Taken callback) {
  const auto camera = GetNode().Get<engine::Camera>();
  if (!camera) return;
  _due = true;
  _callback = std::move(callback);
  _capture = std::make_shared<engine::RenderTexture>(engine::Screen::PixelWidth(), engine::Screen::PixelHeight());
  camera->target = _capture;
}

void CameraScreenShot::OnDrawn(engine::RenderTexture& picture) {
  if (!_due || &picture != _capture.get()) return;
  _due = false;
  auto taken = std::make_shared<engine::Texture>(picture.ReadPixels());
  if (const auto camera = GetNode().Get<engine::Camera>()) camera->target = nullptr;
  _capture.reset();
  if (Taken callback = std::exchange(_callback, {})) callback(std::move(taken));
}

void CameraScreenShot::OnDestroy() {
  const auto camera = GetNode().Get<engine::Camera>();
  if (_capture && camera && camera->target == _capture) camera->target = nullptr;
}

}  // namespace game::devtools
