/*
 * Checks a pinch gesture, a grid's width, angle wrapping and the pet camera, either by calling a
 * static function or by acting on nodes, running frames and reading what the component made of it.
 */
#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "game/foundation/cameras/animal_camera_controller.h"
#include "game/foundation/util/angle_limitter.h"
#include "game/foundation/widgets/gestures.h"
#include "game/foundation/widgets/swipe_scroll_view.h"
#include "playtest/player.h"
#include "support/frames.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

TEST(PinchInOut, ScalesAndSurvivesFingersThatLandOnOnePoint) {
  auto& pinch = engine::Node::Create("Pinch").Add<PinchInOut>();
  float largest = 0;
  playtest::Player([&] { largest = std::max(largest, pinch.GetScale); }).Pinch(1.5f);
  EXPECT_NEAR(largest, 1.5f, 0.01f);

  // Both fingers start at distance 0, so a scale taken as a ratio of distances would divide by
  // zero once one of them moves 100 away.
  for (const int finger : {0, 1}) engine::Input::PostTouch(finger, engine::TouchPhase::Began, {300, 300});
  support::RunFrames(1);
  engine::Input::PostTouch(1, engine::TouchPhase::Moved, {400, 300});
  support::RunFrames(2);
  EXPECT_EQ(pinch.GetScale, 1);
  EXPECT_EQ(pinch.Delta, 0);
}

TEST(SwipeScrollView, SizesAGrid) {
  // The widths fit (count + 1) / perColumn columns, rounded down, at 100 each plus 20: 9 gives 5
  // and 520, 8 gives 4 and 420, 3 with one per column gives 4 and 420, and 0 gives 20. The height
  // of 7 is left alone.
  const std::array<int, 3> cases[] = {{8, 2, 420}, {9, 2, 520}, {3, 1, 420}, {0, 2, 20}};
  for (const auto& [count, perColumn, width] : cases) {
    Vec2 size(1, 7);
    SwipeScrollView::AutoContentSize(size, {perColumn, 0}, {{60, 0}, {100, 0}}, count);
    EXPECT_EQ(size, Vec2(width, 7)) << count;
  }
}

TEST(AngleLimitter, WrapsIntoAHalfOpenRange) {
  // 540 less two turns is -180, and 180 itself becomes -180, as the upper end is excluded.
  EXPECT_EQ(AngleLimitter::Limit180({180, 540, -190}), Vec3(-180, -180, 170));
}

TEST(AnimalCameraController, FacesThePetStaysInTheRoomAndOutlivesIt) {
  engine::Node& pet = engine::Node::Create("Pet");
  auto& camera = engine::Node::Create("Camera").Add<engine::Camera>();
  auto& rig = engine::Node::Create("Rig").Add<AnimalCameraController>();
  rig.Init(pet, camera);
  support::RunFrames(2);
  EXPECT_LT(glm::distance(camera.GetNode().LocalPosition(), Vec3(0, 0.3f, -1.6f)), 1e-4f);
  // The local z is -1.6 but the world z is positive, so the rig is turned round and the camera
  // stands on the pet's +z side.
  EXPECT_GT(camera.GetNode().Position().z, 1);

  pet.SetPosition({0, 0, 4.5f});
  support::RunFrames(2);
  // At the distance from before it would stand at about 6.1; it is held at 5.
  EXPECT_NEAR(camera.GetNode().Position().z, 5, 1e-4f);

  Destroy(pet);
  support::RunFrames(2);
  rig.Terminate();
  EXPECT_EQ(camera.GetNode().Parent(), nullptr);
}

}  // namespace
}  // namespace game
