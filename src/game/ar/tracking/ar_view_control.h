#pragma once

#include "game/foundation/widgets/gestures.h"

namespace game {

/// Stands in for the phone's motion: a drag across the picture turns the view, and the wheel (or a pinch) moves it.
class ARViewControl final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

 private:
  /// Degrees for a drag across the whole pad, and metres for a pinch that doubles the fingers' distance.
  static constexpr float kYawPerWidth = 70, kPitchPerHeight = 45, kMetresPerPinch = 1.5f;

  void Update() override;

  engine::Ref<SwipeInput> swipe;
  engine::Ref<PinchInOut> pinch;
};

}  // namespace game
