#pragma once

#include "game/care/meal/eat_food_camera.h"

namespace game {

/// Holds the fixed view of the bowl.
class WaterRefillCamera final : public EatFoodCamera {
  engine::Routine OnViewCamera(engine::Ref<engine::Node> target, int count) override;
};

}  // namespace game
