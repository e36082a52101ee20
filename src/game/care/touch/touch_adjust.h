#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// Tuning for steering the hands by tilting the device. The hands follow the finger alone, so these stay as set.
class TouchCommunicationAdjust final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  engine::Vec3 AdjustRayOffset{0, -8, 0};  ///< Degrees added to the tilt's ray.
  engine::Vec2 GyroScale{-0.17f, -0.3f};
  engine::Vec2 VecticalLimit{-25, 25};  ///< Degrees.
  engine::Vec2 HorizontalLimit{-30, 30};
};

}  // namespace game
