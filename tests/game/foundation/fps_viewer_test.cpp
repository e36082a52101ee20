#include "game/foundation/debug/fps_viewer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/frame_loop.h"

namespace game {
namespace {

void RunAt(float rate, float seconds) {
  for (int frame = static_cast<int>(std::lround(rate * seconds)); frame > 0; --frame) engine::StepFrame(1 / rate);
}

// The pets' braking and their approach to a dish read this rate, so a slow machine must read as slow.
TEST(fpsViewer, MeasuresHalfSecondsOfRealTimeAndHoldsAHitchForAboutThreeAndAHalf) {
  fpsViewer& meter = fpsViewer::Instance();
  EXPECT_EQ(meter.getFPS(), 0);
  RunAt(60, 0.5f);
  EXPECT_NEAR(meter.fps, 60, 1);

  engine::StepFrame(0.8f);  // Longer than the game lets a frame count, and a window of its own.
  EXPECT_FLOAT_EQ(meter.getFPS(), 1.25f);
  EXPECT_TRUE(meter.isHitch);
  RunAt(60, 3.0f);
  EXPECT_TRUE(meter.isHitch);
  RunAt(60, 1.0f);
  EXPECT_FALSE(meter.isHitch);

  const std::pair<float, bool> drops[] = {{40, true}, {50, false}, {90, false}};
  for (const auto& [rate, isHitch] : drops) {
    RunAt(60, 4.0f);
    RunAt(rate, 0.5f);
    EXPECT_NEAR(meter.fps, rate, 2);
    EXPECT_EQ(meter.isHitch, isHitch) << "from 60 to " << rate;
  }
}

}  // namespace
}  // namespace game
