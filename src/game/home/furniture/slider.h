#pragma once

#include "game/home/furniture/interior_kind.h"

namespace game {

class Interior_Slider;

/// One go on a slide: up the ramp and down the chute, or a few vain runs up the chute.
class AnimalSlideSlider final : public AnimalInteriorMove<Interior_Slider> {
 public:
  /// For tests: whether the pet runs at the chute.
  bool DirectionFix = false;
  bool DirectionNegative = false;

 private:
  enum class SliderState { NONE, CLIMB, STAY, SLIDE };

  void OnSetInterior() override { StartLeave(OnLeaveSlider()); }
  void OnAbandon() override;

  engine::Routine OnApproachSlider();
  /// Goes on from `_sliderState`. With `leave` it does not linger at the top.
  engine::Routine OnPositiveSlider(bool leave);
  engine::Routine OnNegativeSlider();
  engine::Routine OnLeaveSlider();
  /// The step of the end that the pet is at, or is making for.
  int End() const { return _isNegative ? 1 : 0; }

  SliderState _sliderState = SliderState::NONE;
  bool _isNegative = false;  ///< At the foot of the chute.
  bool _inNear = false;      ///< Off the circle around the slide.
};

/// The pet circles step 0 to its up point for the ramp, or step 1 for the chute, and starts from the up point of step
/// 2 or 3.
class Interior_Slider final : public InteriorKind<AnimalSlideSlider, Interior_Base::InteriotType::SLIDER, 4> {
 public:
  /// Stretches the z of one step's up offset for pets of one size.
  struct SliderScale {
    int step = 0;
    float animalScale = 1;
    float rangeScale = 1;

    void Declare(engine::Fields& fields);
  };

  void Declare(engine::Fields& fields) override;
  engine::Vec3 GetStepUpPosition(int step, float scale = 1) const override;

  std::vector<SliderScale> SliderScales;
};

}  // namespace game
