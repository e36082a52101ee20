#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/pet/pet_fixture.h"
#include "game/walk/leash/walkway_rope_lead.h"
#include "game/walk/rope/rope_lead.h"
#include "support/allocations.h"

namespace game {
namespace {

using engine::Vec3;

/// Walks a pet round and round a wandering course, at walking and at dashing speed, turning this way and that, and
/// stopping now and then unless it is `Striding`.
template <bool Striding = false>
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
      if (!Striding && leg % 7 == 6) co_await OnWaitStopped(true);
    }
  }
};

/// A pet on the walk's leash, whose hand the test moves.
class LeashRope : public PetTest {
 protected:
  template <class Move>
  RopeLead& LeashedPet() {
    _pet = &MakePet();
    AnimalMoveManager::GetMoveManager(*_pet).ChangeAnimalMove<Move>();
    const auto leash = AssetBundleLoader::LoadAsset<engine::Template>("walkway_manager", "Leash");
    EXPECT_TRUE(leash);
    engine::Node& copy = engine::Instantiate(*leash);
    copy.SetParent(_pet);
    _rope = copy.Get<RopeLead>().Get();
    _rope->LinkStartTransform(*_pet);
    _rope->CreateRope(_pet->Position() + Vec3(0, 0.5f, 0), _pet->Rotation() * engine::AngleAxis(180, engine::kUp));
    return *_rope;
  }

  /// Half a minute at the walking length, then half at the dashing one; the hand now slack, now pulled, and swung
  /// from side to side.
  void StepFrame(int frame) {
    const bool dashing = frame / 1800 % 2 == 1;
    if (frame % 1800 == 0) _rope->SetRopeRange(dashing ? 1.2f : 0.8f);
    const float tension = frame / 600 % 3 == 2 ? 1.0f : 0.65f;
    Vec3 neck{0};
    Vec3 hand{0};
    _rope->GetEdgePositions(neck, hand);
    const float side = std::sin(static_cast<float>(frame) / 90.0f) * 0.3f + 0.2f;
    const Vec3 back = _pet->Rotation() * Vec3(side, 0, -_rope->GetRopeRange() * tension);
    Vec3 carry{neck.x + back.x, 0.7f / tension + _pet->Position().y, neck.z + back.z};
    _rope->SetEdgePositions(neck, carry);
    engine::StepFrame();
  }

  engine::Node* _pet = nullptr;
  RopeLead* _rope = nullptr;
};

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(LeashRope, HoldsTogetherForTenMinutesOfAWalkingAndDashingPet) {
  RopeLead& rope = LeashedPet<Rambling<>>();
  engine::Node& pet = *_pet;
  const float spacing = rope.JointSpacing();
  float longest = 0;
  float walked = 0;
  bool finite = true;
  constexpr int kFrames = 10 * 60 * 60;
  for (int frame = 0; frame < kFrames && finite; ++frame) {
    const Vec3 before = pet.Position();
    StepFrame(frame);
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

// The rope is made anew each frame from where its bodies are.
TEST_F(LeashRope, AsksNothingOfTheHeapWhileThePetWalksDashesAndTurnsOnIt) {
  LeashedPet<Rambling</*Striding=*/true>>();
  constexpr int kLeg = 4 * 60;
  int frame = 0;
  for (; frame < 2 * kLeg; ++frame) StepFrame(frame);  // Under way, and its room grown.
  int allocating = 0;
  for (const int end = frame + 3 * kLeg; frame < end; ++frame) {  // A walk, a dash and a walk again.
    const std::size_t before = support::AllocationCount();
    StepFrame(frame);
    allocating += support::AllocationCount() != before;
  }
  EXPECT_EQ(allocating, 0) << "frames of " << 3 * kLeg;
}

/// A pet that stands where it is put.
class Standing final : public AnimalMoveCommon {
 private:
  void OnStart() override {}
};

// The hand with no camera to turn it: behind the neck along -z, a little to the right at rest, to the side steered to.
TEST_F(LeashRope, TheWalksHandStepsToTheSideSteeredToAndEasesOverASecondBetweenSlackAndPulled) {
  _pet = &MakePet();
  AnimalMoveManager::GetMoveManager(*_pet).ChangeAnimalMove<Standing>();
  engine::Node& walk = engine::Node::Create("Walk");
  WalkwayRopeLead& lead = walk.Add<WalkwayRopeLead>();
  lead.RopeLeadObject = AssetBundleLoader::LoadAsset<engine::Template>("walkway_manager", "Leash");
  ASSERT_TRUE(lead.RopeLeadObject);
  for (int frame = 0; frame < 10 && !_pet->Get<Standing>(); ++frame) engine::StepFrame();
  ASSERT_TRUE(_pet->Get<Standing>());
  lead.SetWalkwayAnimal(engine::Ref<AnimalMoveCommon>(*_pet->Get<Standing>()));
  for (int frame = 0; frame < 10 && !lead.Rope(); ++frame) engine::StepFrame();
  ASSERT_TRUE(lead.Rope());
  const float length = lead.Rope()->GetRopeRange();

  const auto sideOf = [&](float steering) {
    Vec3 neck{0};
    Vec3 hand{0};
    lead.Rope()->GetEdgePositions(neck, hand);
    lead.ControlRopeLead(steering, 0, 0);
    return lead.GetCarryPosition().x - neck.x;
  };
  for (const auto& [steering, side] :
       {std::pair{0.0f, 0.2f}, {-0.5f, -0.05f}, {0.5f, 0.25f}, {1.0f, 0.3f}, {-1.0f, -0.3f}}) {
    EXPECT_NEAR(sideOf(steering), side, 1e-4f) << "steering " << steering;
  }
  EXPECT_NEAR(lead.GetRopeTensionRange(), length * 0.65f, 1e-4f);

  const auto holdFor = [&](float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += engine::Time::Delta()) {
      engine::StepFrame();
      lead.ControlRopeLead(0, 0, 0);
    }
    return lead.GetRopeTensionRange() / length;
  };
  lead.ChangeLeadTension(true);
  EXPECT_NEAR(holdFor(0.5f), 0.825f, 0.02f) << "half-way to pulled";
  lead.ChangeLeadTension(false);
  EXPECT_NEAR(holdFor(0.5f), 0.7375f, 0.02f) << "back from where the pull had got to, over a whole second";
  EXPECT_NEAR(holdFor(0.6f), 0.65f, 1e-4f) << "slack again";
}

}  // namespace
}  // namespace game
