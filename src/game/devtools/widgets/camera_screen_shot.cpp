#include "game/devtools/widgets/camera_screen_shot.h"

#include "engine/scene/node.h"

namespace game::devtools {

ENGINE_COMPONENT(CameraScreenShot);

void CameraScreenShot::Start() {
  if (const auto camera = GetNode().Get<engine::Camera>()) camera->onDrawn.Add(Bind(&CameraScreenShot::OnDrawn));
}

// Drawing the capture into a picture of its own instead of the screen would leave the screen black for that frame, so
// the picture is read where the camera draws it anyway.
void CameraScreenShot::toScreenshot(Taken callback) {
  if (!GetNode().Get<engine::Camera>()) return;
  _due = true;
  _callback = std::move(callback);
}

void CameraScreenShot::OnDrawn(engine::RenderTexture& picture) {
  if (!_due) return;
  _due = false;
  auto taken = std::make_shared<engine::Texture>(picture.ReadPixels());
  if (Taken callback = std::exchange(_callback, {})) callback(std::move(taken));
}

}  // namespace game::devtools
