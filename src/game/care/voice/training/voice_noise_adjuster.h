#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/slider.h"

namespace game {

/// The slider of the microphone's noise threshold: how loud a sound must be to count as voice. The setting is kept in
/// the system save, which the training screen writes when it closes.
class VoiceNoiseAdjuster final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// The threshold that a slider value gives; not clamped.
  float NoiseAt(float value) const { return _threshold.x + (_threshold.y - _threshold.x) * value; }

 private:
  void Start() override;
  void OnChanged(float value);

  engine::Ref<engine::Slider> _adjustSlider;
  engine::Vec2 _threshold{0, 0.25f};  ///< The noise at slider values 0 and 1.
  float _initEval = 0.1f;             ///< The noise when none is stored.
};

}  // namespace game
