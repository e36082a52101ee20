#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/render_texture.h"
#include "engine/ui/controls/slider.h"

namespace game {

/// Matches the pet's light to the picture behind it: the brighter the middle of the picture, the more light from the
/// sky and the floor, from 1 to 3 times the scene's own.
class LightAdjustment final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// Reads the middle of the picture and sets the light and the slider from it.
  void autoAdjustment();
  void setSlider(engine::Ref<engine::Slider> slider);
  /// 0 to 1.
  void setLightVolume(float value);
  void setRenderTexture(std::shared_ptr<engine::RenderTexture> texture) { cameraTexture = std::move(texture); }
  /// The mean brightness, 0 to 1.
  static float GetLightValue(const engine::Image& picture);

  float Volume() const { return _volume; }

 private:
  static constexpr int kAdjustmentSize = 240;
  static constexpr float _volumeMin = 1;
  static constexpr float _volumeRange = 2;

  void Apply(float value);

  engine::Ref<engine::Lighting> _lighting;  ///< The scene's, whose ambient light this sets.
  /// Draws the picture afresh before it is read: no frame may have been drawn since the view last moved.
  engine::Ref<engine::Camera> _pictureCamera;
  std::shared_ptr<engine::RenderTexture> cameraTexture;
  engine::Ref<engine::Slider> volumeSlider;
  float _volume = 0;
};

}  // namespace game
