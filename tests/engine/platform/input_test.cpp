#include "engine/platform/input.h"

namespace engine {
namespace {

TEST(Input, TwoTapsWithinOneFrameShowEveryPhaseOnAFrameOfItsOwn) {
  const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended};
  for (const TouchPhase phase : phases) Input::PostTouch(0, phase, {10, 10});
  for (const TouchPhase phase : phases) {
    Input::Advance();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
  }
  Input::Advance();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, TheWheelSpreadsTwoFingersThatPressNothingAndLiftAgain) {
  const auto spread = [] { return glm::distance(Input::Touches()[0].position, Input::Touches()[1].position); };
  Input::PostWheel(2, {540, 960});
  Input::Advance();
  Input::Advance();
  ASSERT_EQ(Input::Touches().size(), 2u);
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Began);
  EXPECT_FALSE(Input::PointerDown());

  const float before = spread();
  for (int frame = 0; frame < 5; ++frame) Input::Advance();
  EXPECT_GT(spread(), before * 1.1f);

  for (int frame = 0; frame < 30; ++frame) Input::Advance();
  EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace engine
