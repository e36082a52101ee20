/*
 * Two independent draws at the end of every hold decide whether the head changes, and the present
 * values go to the driver every frame, changed or not.
 */
#include "game/home/furniture/glances.h"

#include "game/pet/moves/lottery.h"

namespace game {

float FlipGlance(float value) {
  constexpr Spread kReach{0.5f, 1.2f};
  // Draws above 1 all become exactly 1.
  const float reach = std::min(kReach.Draw(), 1.0f);
  // Zero, the start value, flips to the negative side.
  return value < 0 ? reach : -reach;
}

engine::Routine Glances(engine::Ref<AnimalAnimationCommon> driver, std::function<float(float)> turn) {
  constexpr Spread kHoldSeconds{0.5f, 2.5f};
  engine::Vec2 neck{0};
  for (float holdLeft = kHoldSeconds.Draw();; holdLeft -= engine::Time::Delta()) {
    if (holdLeft <= 0) {
      if (DrawsNegative()) neck.x = turn(neck.x);
      if (DrawsNegative()) neck.y = FlipGlance(neck.y);
      holdLeft = kHoldSeconds.Draw();
    }
    driver->DoNeck(neck.x, neck.y);
    co_await engine::NextFrame();
  }
}

}  // namespace game
