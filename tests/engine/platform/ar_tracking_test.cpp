/*
 * Drives the tracking without a camera: time is stepped by hand until a floor appears, rays are
 * cast against it, and the view is turned and moved against its limits. ARTracking keeps its state
 * in static functions, so the fixture begins and ends a session round each test.
 */
#include "engine/platform/ar_tracking.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Tracking : public ::testing::Test {
 protected:
  Tracking() {
    ARTracking::UseSource(ARTracking::kNoCamera);
    ARTracking::Begin();
  }
  ~Tracking() override {
    ARTracking::End();
    ARTracking::UseSource("");
  }
};

TEST_F(Tracking, TheFloorIsFoundAfterAShortSearchBelowTheView) {
  // Stops 0.1 short of the search time; the later step of 0.2 passes it.
  ARTracking::Step(ARTracking::kSearchSeconds - 0.1f);
  EXPECT_TRUE(ARTracking::Planes().empty());
  EXPECT_TRUE(ARTracking::Raycast({{0, 0, 0}, Normalized(Vec3(0, -1, 2))}).empty());
  ARTracking::Step(0.2f);
  ASSERT_EQ(ARTracking::Planes().size(), 1u);
  EXPECT_EQ(ARTracking::Planes()[0].centre.y, ARTracking::kFloorHeight);
  EXPECT_EQ(ARTracking::Feed(), nullptr);

  const std::vector<TrackedHit> hits = ARTracking::Raycast({{0, 0, 0}, Normalized(Vec3(0, -1, 4))});
  ASSERT_EQ(hits.size(), 1u);
  // The ray drops 1 for each 4 ahead, so z = 2 means a floor 0.5 below the start.
  EXPECT_NEAR(hits[0].position.z, 2.0f, 1e-4f);
  EXPECT_EQ(hits[0].up, Vec3(0, 1, 0));
  // Level, upwards, and so shallow that it would meet the floor's height only 20 ahead.
  const Ray misses[] = {{{0, 0, 0}, {0, 0, 1}}, {{0, 0, 0}, {0, 1, 0}}, {{0, 0, 0}, Normalized(Vec3(0, -1, 40))}};
  for (const Ray& ray : misses) EXPECT_TRUE(ARTracking::Raycast(ray).empty()) << ray.direction.z;
}

TEST_F(Tracking, TheViewTurnsWithinAComfortableTiltAndStaysNearItsStart) {
  ARTracking::Turn(90, 500);
  EXPECT_NEAR(EulerAngles(ARTracking::ViewRotation()).y, 90, 1e-3f);
  ARTracking::Turn(0, -500);
  const Vec3 forward = ARTracking::ViewRotation() * kForward;
  EXPECT_GT(forward.y, 0) << "it looks up";
  EXPECT_LT(forward.y, 0.6f) << "but not at the ceiling";

  ARTracking::Move(1);
  // The view is still tilted to its limit here, yet the step of 1 must not be shortened.
  EXPECT_NEAR(ARTracking::ViewPosition().x, 1, 1e-4f) << "along the floor, whichever way the view tilts";
  EXPECT_EQ(ARTracking::ViewPosition().y, 0);
  for (int step = 0; step < 10; ++step) ARTracking::Move(1);
  EXPECT_LE(glm::length(ARTracking::ViewPosition()), 3.0f);
}

}  // namespace
}  // namespace engine
