#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

namespace game::devtools {

/// Catches the next picture of the camera that it sits on, as the camera draws it, and hands it over. The camera goes
/// on drawing where it did, so that the screen shows that frame as well.
class CameraScreenShot final : public engine::Component {
 public:
  using Taken = engine::Callback<void(std::shared_ptr<engine::Texture>)>;

  /// A second call before the camera has drawn takes the place of the first.
  void toScreenshot(Taken callback);
  bool IsDue() const { return _due; }

 private:
  void Start() override;
  void OnDrawn(engine::RenderTexture& picture);

  bool _due = false;
  Taken _callback;
};

}  // namespace game::devtools
