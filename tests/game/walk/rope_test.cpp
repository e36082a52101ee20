#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/pet/pet_fixture.h"
#include "game/walk/rope/rope_lead.h"

namespace game {
namespace {

using engine::Vec3;
using LeashRope = PetTest;

/// Walks a pet round and round a wandering course, at walking and at dashing speed, turning this way and that.
class Rambling final : public AnimalMoveCommon {
 private:
  void OnStart() override { StartMoveRoutine(Run()); }
  engine::Routine Run() {
    for (int leg = 0;; ++leg) {
      const float speed = leg % 3 == 2 ? 1.7f : 0.75f;
      const float turn = (leg % 4 < 2 ? 1.0f : -1.0f) * (0.1f + 0.08f * static_cast<float>(leg % 5));
      SetSpeedAtMps(speed);
      for (float t = 0; t < 4; t += engine::Time::Delta()) {
        SetTargetDirectionDirect(turn, 1);
        co_await engine::NextFrame();
      }
      if (leg % 7 == 6) co_await OnWaitStopped(true);
    }
  }
};

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(LeashRope, HoldsTogetherForTenMinutesOfAWalkingAndDashingPet) {
  engine::Node& pet = MakePet();
  AnimalMoveManager::GetMoveManager(pet).ChangeAnimalMove<Rambling>();
  const auto leash = AssetBundleLoader::LoadAsset<engine::Template>("walkway_manager", "Leash");
  ASSERT_TRUE(leash);
  engine::Node& copy = engine::Instantiate(*leash);
  copy.SetParent(&pet);
  RopeLead& rope = *copy.Get<RopeLead>();
  rope.LinkStartTransform(pet);
  rope.CreateRope(pet.Position() + Vec3(0, 0.5f, 0), pet.Rotation() * engine::AngleAxis(180, engine::kUp));

  const float spacing = rope.JointSpacing();
  float longest = 0;
  float walked = 0;
  bool finite = true;
  constexpr int kFrames = 10 * 60 * 60;
  for (int frame = 0; frame < kFrames && finite; ++frame) {
    // Half a minute at the walking length, then half at the dashing one; the hand now slack, now pulled.
    const bool dashing = frame / 1800 % 2 == 1;
    if (frame % 1800 == 0) rope.SetRopeRange(dashing ? 1.2f : 0.8f);
    const float tension = frame / 600 % 3 == 2 ? 1.0f : 0.65f;
    Vec3 neck{0};
    Vec3 hand{0};
    rope.GetEdgePositions(neck, hand);
    const float side = std::sin(static_cast<float>(frame) / 90.0f) * 0.3f + 0.2f;
    const Vec3 back = pet.Rotation() * Vec3(side, 0, -rope.GetRopeRange() * tension);
    Vec3 carry{neck.x + back.x, 0.7f / tension + pet.Position().y, neck.z + back.z};
    rope.SetEdgePositions(neck, carry);
    const Vec3 before = pet.Position();
    engine::StepFrame();
    walked += glm::distance(engine::Flat(before), engine::Flat(pet.Position()));

    const auto& joints = rope.Joints();
    for (int i = rope.StartEdgeIndex(); i < rope.EndEdgeIndex(); ++i) {
      const Vec3 a = joints[i]->Position();
      const Vec3 b = joints[i + 1]->Position();
      finite = finite && IsFinite(a) && IsFinite(b);
      longest = std::max(longest, glm::distance(a, b));
    }
  }
  EXPECT_GT(walked, 300) << "the pet must really have walked";
  EXPECT_TRUE(finite);
  EXPECT_LE(longest, spacing * 1.001f) << "a joint is " << longest << " m from its neighbour";
}

}  // namespace
}  // namespace game
