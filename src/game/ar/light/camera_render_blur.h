#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace game {

/// Softens the picture of the camera on its node, as a camera's depth of field would, so that the pet stands out.
class CameraRenderBlur final : public engine::Component {
 public:
  /// 0 to 1; below 0.01 the picture stays as it is.
  void setBlurSize(float value);
  /// Reads "_BlurSize", in pixels of the reduced picture.
  void SetMaterial(std::shared_ptr<engine::Material> material) { _material = std::move(material); }

 private:
  std::shared_ptr<engine::Material> _material;
  static constexpr float _blurMax = 15;
  static constexpr float kLeast = 0.01f;

  void Start() override;
  void OnDrawn(engine::RenderTexture& picture);

  float _blurSize = 0.2f;
};

}  // namespace game
