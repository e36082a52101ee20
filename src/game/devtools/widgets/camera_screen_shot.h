#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

namespace game::devtools {

/// Catches the next picture of the camera that it sits on: the camera draws that once into a picture of the screen's
/// size instead of onto the screen, and the picture is handed over.
class CameraScreenShot final : public engine::Component {
 public:
  using Taken = engine::Callback<void(std::shared_ptr<engine::Texture>)>;

  /// A second call before the camera has drawn takes the place of the first.
  void toScreenshot(Taken callback);
  bool IsDue() const { return _due; }

 private:
  void Start() override;
  void OnDestroy() override;
  void OnDrawn(engine::RenderTexture& picture);

  bool _due = false;
  Taken _callback;
  std::shared_ptr<engine::RenderTexture> _capture;
};

}  // namespace game::devtools
