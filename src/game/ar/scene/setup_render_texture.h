#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera.h"

namespace game {

/// The one picture behind the camera mode's pet: cameras draw into it, and other cameras show it behind their scene.
class SetupRenderTexture final : public engine::Component {
 public:
  static constexpr int kWidth = 1080, kHeight = 1920;

  void Declare(engine::Fields& fields) override;

  /// Makes a picture of 1080 x 1920 with a depth buffer, and owns it.
  void setup();
  void setup(std::shared_ptr<engine::RenderTexture> texture);
  void Release();
  const std::shared_ptr<engine::RenderTexture>& getRenderTexture() const { return renderTexture; }

 private:
  std::vector<engine::Ref<engine::Camera>> targetCamera;  ///< Draw into it.
  std::vector<engine::Ref<engine::Camera>> targeImage;    ///< Show it behind what they draw.
  bool isMake = false;
  std::shared_ptr<engine::RenderTexture> renderTexture;
};

}  // namespace game
