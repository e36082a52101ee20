/*
 * Posts touches, keys and wheel turns, then checks what each Advance lets its callers see. Posted
 * events wait for a later step, so an expectation depends on how many Advance calls come before
 * it. Input is reached through static calls, and each test ends with no finger down and no key
 * held.
 */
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

// A frame drawn at 20 frames a second takes three steps: two fingers that moved once in it, as the window or a script
// posts their moves, move a third of the way in each step, and a lift comes with the last of them.
TEST(Input, MovesWithinAFrameOfSeveralStepsAreSharedOutAmongThem) {
  Input::PostTouch(0, TouchPhase::Began, {0, 0});
  Input::PostTouch(1, TouchPhase::Began, {100, 0});
  Input::Advance();
  // This step puts the Began phase behind both fingers before they move.
  Input::Advance();
  Input::PostTouch(0, TouchPhase::Moved, {30, 0});
  Input::PostTouch(1, TouchPhase::Moved, {100, 60});
  Input::PostTouch(0, TouchPhase::Ended, {30, 0});
  for (int stepsLeft = 3; stepsLeft >= 1; --stepsLeft) {
    Input::Advance(stepsLeft);
    ASSERT_EQ(Input::Touches().size(), 2u);
    // With 3, 2 and 1 steps left this is 1/3, 2/3 and 1, so the first finger is due at x 10, 20
    // and 30.
    const float done = static_cast<float>(4 - stepsLeft) / 3;
    EXPECT_EQ(Input::Touches()[0].phase, stepsLeft > 1 ? TouchPhase::Moved : TouchPhase::Ended);
    EXPECT_NEAR(Input::Touches()[0].delta.x, 10, 1e-4);
    EXPECT_NEAR(Input::Touches()[0].position.x, 30 * done, 1e-4);
    EXPECT_NEAR(Input::Touches()[1].position.y, 60 * done, 1e-4);
  }
  Input::PostTouch(1, TouchPhase::Ended, {100, 60});
  Input::Advance();
  // The step before showed the lift; this one drops the finger.
  Input::Advance();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, AKeyLetGoWithinTheFrameOfItsPressIsHeldForAStep) {
  Input::PostKey(Key::Right, true);
  Input::PostKey(Key::Right, false);
  Input::Advance(3);
  EXPECT_TRUE(Input::KeyDown(Key::Right));
  EXPECT_TRUE(Input::KeyHeld(Key::Right));
  // The release, posted before the first step, takes effect here.
  Input::Advance(2);
  EXPECT_FALSE(Input::KeyHeld(Key::Right));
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

  // No more wheel turns come, so the fingers must lift by themselves.
  for (int frame = 0; frame < 30; ++frame) Input::Advance();
  EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace engine
