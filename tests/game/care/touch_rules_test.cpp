/*
 * Checks the touch rules one part at a time, without the touch screen: the judge is fed one hand
 * position a frame, the lottery is drawn many times, and the tables are built from small trees of
 * nodes. The tests for cheeks and paws need the engine's frames as well: they choose a target,
 * start picking with a callback that places it, let frames run, then end picking and look at the
 * nodes again.
 */
#include <gtest/gtest.h>

#include "engine/animation/ik_solver.h"
#include "game/care/touch/hands/touch_picking.h"
#include "game/care/touch/humor/humor_judge.h"
#include "game/care/touch/tables/create_humor_table.h"
#include "game/care/touch/tables/request_settings.h"
#include "game/care/touch/tables/stance_table.h"
#include "support/frames.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

class TouchRules : public testing::Test {
 protected:
  // Runs after every test, since each has a fixture of its own. The tests create nodes such as
  // "Pet" and never destroy them themselves.
  ~TouchRules() override { engine::ShutDown(); }

  static Node& Bone(const char* name, Node& parent, Vec3 position = {}) {
    Node& bone = Node::Create(name, &parent);
    bone.SetLocalPosition(position);
    return bone;
  }
};

TEST_F(TouchRules, AStrokeIsTenCentimetresOnOneSpotWithinASecond) {
  const struct {
    float metres, seconds, size;
    int framesOnASpot, strokes;
  } cases[] = {{0, 3, 1, 999, 0},           {0.11f, 1.3f, 1, 999, 0}, {0.11f, 0.8f, 1, 999, 1},
               {0.11f, 0.8f, 1.5f, 999, 0}, {0.6f, 2, 1, 999, 5},     {0.6f, 2, 1, 15, 0}};
  // Only the two addresses matter: they stand for two spots on the pet.
  const HumorSettingsWithBone spots[2];
  for (const auto& each : cases) {
    HumorJudge judge;
    judge.SetTargetScale(each.size);
    // At 60 frames a second, 0.6 m in 2 s is 120 steps of 5 mm. The last position is 0.595 m, so
    // five strokes are complete and a sixth is not.
    const int frames = static_cast<int>(each.seconds * 60);
    int strokes = 0;
    for (int frame = 0; frame < frames; ++frame) {
      const Vec3 hand(each.metres * static_cast<float>(frame) / static_cast<float>(frames), 0, 0);
      // The spot changes every `framesOnASpot` frames. With 15 the hand moves only 7 cm on one
      // spot before the next, so no stroke is completed; 999 is longer than any case and keeps to
      // the first spot.
      strokes += judge.DoTouch(&spots[frame / each.framesOnASpot % 2], hand) != nullptr;
    }
    EXPECT_EQ(strokes, each.strokes) << each.metres << " m in " << each.seconds << " s";
  }
}

TEST_F(TouchRules, ARestingHandTicklesFourTimesASecond) {
  const HumorSettingsWithBone spot;
  HumorJudge judge;
  int tickles = 0;
  // 125 frames are a little over two seconds: eight tickles at 15 frames each take 120, and the
  // five to spare are too few for a ninth.
  for (int frame = 0; frame < 125; ++frame) tickles += judge.DoTickling(&spot, {}) != nullptr;
  EXPECT_EQ(tickles, 8);
}

TEST_F(TouchRules, TheLotteryScalesEachChanceAndGivesAForbiddenRollToNoChange) {
  constexpr int kStand = 1, kSit = 2, kLie = 3, kFaceUp = 6, kNoise = 7;
  TouchCommunicationStanceTable table;
  TouchCommunicationStanceScaleTable scale;
  table.ChangeNoiseRate(kStand, 10);
  scale.ChangeNoiseRate(kStand, 1);
  // Chances out of 100 after scaling: noise 10 * 1 = 10, sitting 20 * 2 = 40, lying 20 * 0 = 0,
  // face up 20 * 1 = 20. The 30 left over mean no change, drawn as -1.
  for (const auto& [stance, factor] : {std::pair(kSit, 2.0f), {kLie, 0.0f}, {kFaceUp, 1.0f}}) {
    table.ChangeStanceRate(kStand, stance, 20);
    scale.ChangeStanceRate(kStand, stance, factor);
  }

  for (const bool faceUp : {true, false}) {
    std::map<int, int> drawn;
    for (int draw = 0; draw < 10000; ++draw)
      ++drawn[table.LotteryNextStance(StancePattern::STANCE_STAND, scale, faceUp)];
    EXPECT_NEAR(drawn[kNoise], 1000, 200);
    EXPECT_NEAR(drawn[kSit], 4000, 200);
    EXPECT_EQ(drawn[kLie], 0);
    EXPECT_NEAR(drawn[kFaceUp], faceUp ? 2000 : 0, 200);
    // Forbidding face up adds its 20 to the 30 of no change and leaves the other chances alone.
    // The margin of 200 is at least four standard deviations for 10000 draws.
    EXPECT_NEAR(drawn[-1], faceUp ? 3000 : 5000, 200);
  }
}

TEST_F(TouchRules, RequestsThatCouldNotEndTheFirstPlayAreRefused) {
  TouchCommunicationRequestSettings settings;
  settings.ContinuationSettings.resize(3);
  EXPECT_NE(settings.Validate().Message().find("4 rows"), std::string::npos);
  // Four rows pass the count check, so the message now comes from the later check of the request
  // point.
  settings.ContinuationSettings.resize(4);
  EXPECT_NE(settings.Validate().Message().find("request point"), std::string::npos);
}

TEST_F(TouchRules, ARebuiltHumorTableKeepsWhatWasEntered) {
  Node& pet = Node::Create("Pet");
  Node& root = Bone("RootBone", pet);
  Bone("Head", Bone("Neck", root));
  Bone("Tail", root);
  auto& author = Node::Create("Author").Add<TouchCommunicationCreateHumorTable>();
  author.TargetAnimalObject = pet;
  author.TargetData = std::make_shared<TouchCommunicationHumorTarget>();
  author.HumorTableData = std::make_shared<TouchCommunicationHumorTable>();
  // The empty name adds no row, while "Head" gets a second row after those of the tree.
  author.AdditionTargetNames = {"", "Head"};
  const auto rebuilt = [&] {
    author.Create();
    std::string rows;
    for (const auto& row : author.GetParameters()->GetParameter())
      rows += engine::Format("{0}={1} ", row.Name, static_cast<int>(row.Amount));
    return rows;
  };

  EXPECT_EQ(rebuilt(), "RootBone=0 Neck=0 Head=0 Tail=0 Head=0 ");
  author.HumorTableData->ChangeAmount("Head", 7);
  author.HumorTableData->ChangeAmount("Tail", 3);
  author.TargetData->ChangeUse("Tail", false);
  // Amounts are found again by name, so both rows of "Head" read 7. A target out of use loses its
  // row and the 3 with it, which is why it comes back below with 0.
  EXPECT_EQ(rebuilt(), "RootBone=0 Neck=0 Head=7 Head=7 ");
  author.TargetData->ChangeUse("Tail", true);
  EXPECT_EQ(rebuilt(), "RootBone=0 Neck=0 Head=7 Tail=0 Head=7 ");
}

TEST_F(TouchRules, EachHandPullsTheCheekOppositeAndLetsItSpringBack) {
  Node& pet = Node::Create("Pet");
  Node& left = Bone("LeftCheek", pet, {-0.05f, 0, 0});
  Node& right = Bone("RightCheek", pet, {0.05f, 0, 0});
  auto& picking = Node::Create("Touch").Add<TouchCommunicationPicking>();
  picking.LeftCheekName = left.Name();
  picking.RightCheekName = right.Name();
  picking.SetCommunicationTarget(pet);
  support::RunFrames(1);

  picking.IsCheek(nullptr, nullptr, /*handheld=*/true);
  // The first callback places a cheek, the second a paw. Base plus range pulls the cheek to its
  // full reach, here 0.07 along z.
  picking.StartPicking([](Vec3 base, Vec3 range) { return base + range; }, {});
  support::RunFrames(5);
  EXPECT_NEAR(right.Position().z, 0.07f, 1e-5f);
  EXPECT_EQ(left.Position().z, 0);
  picking.EndPicking();
  support::RunFrames(1);
  EXPECT_EQ(right.Position(), Vec3(0.05f, 0, 0));
}

TEST_F(TouchRules, AHeldPawFollowsTheHandAndIsReleased) {
  Node& pet = Node::Create("Pet");
  Node& arm = Bone("Arm", pet, {0, 0.3f, 0});
  // Each half of the leg is about 0.18 m long, 0.36 m in all. The point asked for below is 0.335 m
  // from "Arm", so the paw can reach it.
  Node& elbow = Bone("Elbow", arm, {0, -0.15f, -0.1f});
  Node& paw = Bone("Paw", elbow, {0, -0.15f, 0.1f});
  auto& solver = pet.Add<engine::IkSolver>();
  solver.segments = {{arm, true, nullptr}, {elbow, true, nullptr}, {paw, true, Bone("Target", pet)}};
  auto& picking = Node::Create("Touch").Add<TouchCommunicationPicking>();
  picking.IKSegments.emplace_back().SegmentNames = {"Arm", "Elbow", "Paw"};
  picking.SetCommunicationTarget(pet);
  support::RunFrames(1);

  // Only the end of the chain can be held: touching the elbow selects nothing.
  picking.IsIK(&elbow);
  EXPECT_FALSE(picking.IsPickingTarget());
  picking.IsIK(&paw);
  picking.StartPicking({}, [](Vec3 base, Vec3 range) { return base + range; });
  support::RunSeconds(1);
  EXPECT_LT(glm::distance(paw.Position(), Vec3(0, 0, 0.15f)), 0.005f);
  picking.EndPicking();
  support::RunSeconds(1);
  EXPECT_EQ(solver.FindSegment("Paw")->weight, 0);
  EXPECT_FALSE(solver.FindSegment("Arm")->enabled);
}

}  // namespace
}  // namespace game
