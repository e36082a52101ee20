#include "engine/platform/input.h"

namespace engine {
namespace {

TEST(Input, TwoTapsWithinOneFrameShowEveryPhaseOnAFrameOfItsOwn) {
  const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended};
  for (const TouchPhase phase : phases) Input::PostTouch(0, phase, {10, 10});
  for (const TouchPhase phase : phases) {
    Input::Advance();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, phase);
  }
  Input::Advance();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, TheWheelSpreadsTwoFingersThatPressNothingAndLiftAgain) {
  const auto spread = [] { return glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position); };
  Input::PostWheel(2, {540, 960});
  Input::Advance();
  Input::Advance();
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_FALSE(Input::PointerDown());

  const float before = spread();
  for (int frame = 0; frame < 5; ++frame) Input::Advance();
  EXPECT_GT(spread(), before * 1.1f);

  for (int frame = 0; frame < 30; ++frame) Input::Advance();
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace engine
