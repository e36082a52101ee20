#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace game {

/// One gauge of the walk screen: an icon, the current and the target figure, and a bar.
struct WalkTextSlider {
  void Declare(engine::Fields& fields);

  engine::Ref<engine::Animator> IconAnimator;
  engine::Ref<engine::Text> CurrentText;
  engine::Ref<engine::Text> TargetText;
  engine::Ref<engine::Slider> MySlider;
};

/// Draws a gauge's figures, and eases its bar towards current / target.
class WalkGaugeImpl {
 public:
  static constexpr int kMostShown = 9999;

  explicit WalkGaugeImpl(WalkTextSlider slider);
  virtual ~WalkGaugeImpl() = default;

  void SetCurrentValue(int current);
  void SetTargetValue(int target);
  /// Once a frame.
  void Step(float seconds);

 protected:
  virtual std::string GetUnitString() const { return {}; }

 private:
  void SetValues();

  WalkTextSlider _textSlider;
  int _iconBaseLayerIndex = -1;
  int _currentValue = 0;
  int _targetValue = 0;
};

class WalkGaugeRange final : public WalkGaugeImpl {
 public:
  using WalkGaugeImpl::WalkGaugeImpl;

 protected:
  std::string GetUnitString() const override { return "m"; }
};

class WalkGaugePoint final : public WalkGaugeImpl {
 public:
  using WalkGaugeImpl::WalkGaugeImpl;
};

}  // namespace game
