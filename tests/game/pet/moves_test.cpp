/*
 * Drives pets through single moves, without a mind, and checks where they end up, how they change
 * from one move to the next and what their animator shows. Most tests ask the pet's
 * AnimalMoveManager for a move, set it up in the start callback, run frames and then measure. A
 * request only takes effect as frames run, so tests wait before they use the current move. The
 * first three tests check the speed, gait and jump arithmetic by itself.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "game/pet/moves/animal_approach_location.h"
#include "game/pet/moves/animal_attention_location.h"
#include "game/pet/moves/animal_free_oneshot_action.h"
#include "game/pet/moves/shiba_dog_datas.h"
#include "game/pet/moves/simple_moves.h"
#include "game/pet/pet_fixture.h"
#include "game/pet/stances/sit_moves.h"

namespace game {
namespace {

using engine::Unowned;
using engine::Vec3;
using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;
using PetMoves = PetTest;

/// Walks to a point, stops on it, and turns to face another.
class Errand final : public AnimalMoveCommon {
 public:
  // Filled in by the start callback; Run reads them, so they have to be set before the routine
  // begins.
  Vec3 goal;
  Vec3 facing;
  float mps = 0;
  Report done;

 private:
  void OnStart() override { StartMoveRoutine(Run()); }
  engine::Routine Run() {
    SetCompensationStopPosition(goal);
    co_await OnMoveTarget(goal, mps);
    co_await OnTurnTarget(facing, 2);
    // The report waits for the pet to stand, so that the caller measures it at rest.
    co_await OnWaitStopped(true);
    done.Send();
  }
};

// A braking is also simulated at the rate that the meter reads, which a hitch brings down to one frame a second.
TEST(AnimalMoveCommon, AnEasingStepNeverPassesItsTargetHoweverLongTheFrame) {
  // The expected steps fit the gap, held to 0.5 either way, times 15 * seconds, held to 1. From 0
  // to 1 in 1/60 s gives 0.5 * 0.25 = 0.125; from 1 to 0.2 the gap of -0.8 is held to -0.5; from
  // 0.3 to 0 the whole -0.3 is taken.
  const struct {
    float origin, target, seconds, step;
  } cases[] = {{0, 1, 1 / 60.0f, 0.125f},  // A quarter of the gap that one step may take.
               {0, 1, 0.1f, 0.5f},
               {0, 1, 0.8f, 0.5f},
               {1, 0.2f, 0.2f, -0.5f},
               {0.3f, 0, 0.5f, -0.3f},
               {0.2f, 0.205f, 1 / 60.0f, 0.005f}};  // Too little to ease.
  for (const auto& each : cases) {
    EXPECT_NEAR(AnimalMoveCommon::SmoothValue(each.origin, each.target, 0.5f, 15, each.seconds), each.step, 1e-6f)
        << each.origin << " to " << each.target << " in " << each.seconds << " s";
  }
}

TEST(ShibaDogDatas, ASpeedPicksItsGaitAndMakesUpTheRestWithPlaySpeed) {
  const struct {
    float mps, size;
    bool stay;
    float value, ratio;
  } cases[] = {{0, 1, true, 0, 1},
               {0.2f, 1, true, 0.11f, 0.2f / 0.367f},
               {1, 1, false, 0.70f, 1 / 0.892f},
               {1, 1, true, 0.72f, 1 / 1.033f},
               {1.1f, 1, false, 0.75f, 1.1f / 1.201f},
               {0.3f, 0.5f, true, 0.39f, 0.6f / 0.603f},
               {2, 1, true, 1, 2 / 1.73f}};
  for (const auto& each : cases) {
    // Goes in as the pet's size and comes back as the play speed, hence the copy. A pet of size
    // 0.5 at 0.3 m/s needs the stride of a full-sized one at 0.6, and a gait of 0.603 then plays
    // at 0.6 / 0.603.
    float scale = each.size;
    EXPECT_NEAR(ShibaDogDatas::GetValueFromMps(each.mps, scale, each.stay), each.value, 1e-6f) << each.mps;
    EXPECT_NEAR(scale, each.ratio, 1e-5f) << each.mps;
  }
  EXPECT_EQ(ShibaDogDatas::GetMpsFromValue(0.125f), ShibaDogDatas::m_WalkData[2].speed);
}

TEST(ShibaDogDatas, JumpsAreJudgedByHeightRangeAndTime) {
  float value = -1;
  EXPECT_EQ(ShibaDogDatas::JustJumpValueHigh(0.2f, 0.3f, 0.31f, 0.5f, value), ShibaDogDatas::kJumpNow);
  EXPECT_EQ(value, 0.5f) << "the highest jump that fits";
  EXPECT_EQ(ShibaDogDatas::JustJumpValueHigh(0.2f, 0.9f, 0.4f, 1, value), ShibaDogDatas::kTooEarly);
  EXPECT_EQ(ShibaDogDatas::JustJumpValueHigh(0.34f, 0.1f, 0.4f, 1, value), ShibaDogDatas::kOutOfReach);
  EXPECT_EQ(ShibaDogDatas::JustJumpValuePounce(0.271f, 0.4f, 1), ShibaDogDatas::kJumpNow);
  // The same numbers fail and pass on the last argument alone.
  EXPECT_FALSE(ShibaDogDatas::CheckHeightArea(0.6f, 1, false));
  EXPECT_TRUE(ShibaDogDatas::CheckHeightArea(0.6f, 1, true));
}

TEST_F(PetMoves, EveryBreedArrivesAtAnyPointAndTurnsToFaceAnotherAtAnyFrameRate) {
  const Vec3 goals[] = {{0, 0, 2}, {0.3f, 0, 0}, {-0.25f, 0, -0.2f}, {1, 0, -1}};
  for (int breed = 0; breed < AnimalUtils::kBreedCount; ++breed) {
    engine::Node& pet = MakePet(breed);
    for (const float frameSeconds : {1 / 60.0f, 1 / 20.0f, 0.1f}) {
      for (const Vec3& goal : goals) {
        for (const float mps : {0.4f, 1.5f}) {
          SCOPED_TRACE(
              engine::Format("{0} to {1},{2} at {3} m/s, {4} s", pet.Name(), goal.x, goal.z, mps, frameSeconds));
          // Back to the origin for each errand, with the breed's own scale kept.
          pet.SetLocalPose({}, {}, pet.LocalScale());
          const Report done;
          const Vec3 facing = goal + Vec3(-3, 0, 1);
          // The report is copied into the errand, yet the copy's Send is seen here through
          // done.HasCome.
          AnimalMoveManager::GetMoveManager(pet).ChangeAnimalMove<Errand>(Unowned([=](Errand& errand) {
            std::tie(errand.goal, errand.facing, errand.mps, errand.done) = std::tie(goal, facing, mps, done);
          }));
          for (float time = 0; time < 20 && !done.HasCome(); time += frameSeconds) engine::StepFrame(frameSeconds);
          ASSERT_TRUE(done.HasCome());
          // At 0.1 s a frame, only finishing within 20 seconds is required. Frames of 1/20 s are
          // not above the limit, so they are still measured.
          if (frameSeconds > 0.05f) continue;
          EXPECT_LT(glm::distance(pet.Position(), goal), 0.12f);
          EXPECT_LT(engine::Angle(pet.Forward(), facing - pet.Position()), 6);
        }
      }
    }
    engine::DestroyImmediate(pet);
  }
}

TEST_F(PetMoves, OnlyTheNewestWaitingRequestStartsAndThoseItReplacesAreCancelled) {
  AnimalMoveManager& moves = AnimalMoveManager::GetMoveManager(MakePet());
  std::vector<std::string> heard;
  // The name is captured by value, because the callbacks can run after the loop has moved on.
  for (const std::string name : {"A", "B", "C"}) {
    moves.ChangeAnimalMove<AnimalMoveIdle>(Unowned([&, name](AnimalMoveIdle&) { heard.push_back("start " + name); }),
                                           Unowned([&, name] { heard.push_back("cancel " + name); }));
  }
  RunFrames(3);
  // All three requests come in one frame. C takes the waiting place from B, which is cancelled at
  // once, before even A has started; A was no longer replaceable and still gets its start.
  EXPECT_THAT(heard, testing::ElementsAre("cancel B", "start A", "start C"));
  EXPECT_EQ(moves.GetNode().GetAllInChildren<AnimalMoveCommon>().size(), 1u);
}

TEST_F(PetMoves, APetStandsUpForANormalChangeAndIsCutToIdleByAForcedOneOrANewScene) {
  engine::Node& pet = MakePet();
  // Without this the pet would not outlive the scene load at the end.
  pet.KeepAcrossScenes();
  AnimalMoveManager& moves = AnimalMoveManager::GetMoveManager(pet);
  const auto sitDown = [&] {
    moves.ChangeAnimalMove<AnimalThinkStance_Sit>();
    ASSERT_TRUE(RunUntil([&] { return StateOf(pet) == "Blend_Sit"; }));
  };

  // A forced change that has nothing to cut leaves its force to the change after it.
  moves.ChangeAnimalMoveForce<AnimalThinkStance_Sit>();
  ASSERT_TRUE(RunUntil([&] { return StateOf(pet) == "Blend_Sit"; }));
  moves.ChangeAnimalMove<AnimalMoveIdle>();
  RunFrames(2);
  EXPECT_EQ(StateOf(pet), "Idle");

  sitDown();
  moves.ChangeAnimalMove<AnimalMoveIdle>();
  RunFrames(5);
  // By now the pet is already standing up for the plain change, so the sit must still be current
  // five frames later.
  moves.ChangeAnimalMoveForce<AnimalMoveIdle>();
  RunFrames(5);
  EXPECT_TRUE(moves.GetCurrentMove<AnimalThinkStance_Sit>()) << "force does not cut a leave short";
  ASSERT_TRUE(RunUntil([&] { return moves.GetCurrentMove<AnimalMoveIdle>(); }));
  EXPECT_EQ(StateOf(pet), "Idle");

  sitDown();
  moves.ChangeAnimalMoveForce<AnimalMoveIdle>();
  RunFrames(2);
  EXPECT_EQ(StateOf(pet), "Idle");

  sitDown();
  engine::Scenes::Load("Elsewhere", nullptr);
  RunFrames(2);
  EXPECT_EQ(StateOf(pet), "Idle");
}

// The walk's blend takes "Direction" only as far as it reaches; a left turn asks for twice as much.
TEST_F(PetMoves, AWalkingPetAsksTwiceAsMuchOfALeftTurnAsOfARightOne) {
  engine::Node& pet = MakePet();
  AnimalMoveManager& moves = AnimalMoveManager::GetMoveManager(pet);
  moves.ChangeAnimalMove<AnimalMoveIdle>();
  ASSERT_TRUE(RunUntil([&] { return moves.GetCurrentMove<AnimalMoveIdle>(); }));
  AnimalMoveIdle& move = *moves.GetCurrentMove<AnimalMoveIdle>();
  RunFrames(2);
  move.SetSpeedAtMps(0.8f);
  // The turn is doubled and then held to 1 on the right: 0.25 gives 0.5, and 1 gives 1 instead of
  // 2. On the left, -1 reaches the full -2.
  for (const auto& [turn, direction] : {std::pair(-1.0f, -2.0f), {0.25f, 0.5f}, {1, 1}}) {
    move.SetTargetDirectionDirect(turn, 1);
    RunSeconds(3);
    EXPECT_NEAR(pet.Get<engine::Animator>()->GetFloat("Direction"), direction, 0.01f) << turn;
  }
}

TEST_F(PetMoves, AnAttentivePetTurnsOnlyForWhatItsNeckCannotFollow) {
  engine::Node& pet = MakePet();
  engine::Node& player = engine::Node::Create("Player");
  AnimalMoveManager::GetMoveManager(pet).ChangeAnimalMove<AnimalAttentionLocation>(
      Unowned([&](AnimalAttentionLocation& move) { move.SetAttentionLocation(player); }));
  // At 40 degrees the head follows alone and the body stays at 0; at -120 the body turns all the
  // way. The move watches the player's node, so moving the node is enough.
  for (const auto& [bearing, heading] : {std::pair{40.0f, 0.0f}, {-120.0f, -120.0f}}) {
    player.SetPosition(engine::Euler(0, bearing, 0) * engine::kForward * 3.0f);
    RunSeconds(4);
    // The difference is wrapped, since a heading of -120 may be read as 240.
    EXPECT_NEAR(engine::DeltaAngle(heading, pet.EulerAngles().y), 0, 5);
    EXPECT_TRUE(pet.Get<AnimalAnimationCommon>()->IsNeckMove());
  }
}

TEST_F(PetMoves, TheSimpleErrandsEndStandingStillAtTheirPoint) {
  engine::Node& pet = MakePet();
  AnimalMoveManager& moves = AnimalMoveManager::GetMoveManager(pet);
  moves.ChangeAnimalMove<AnimalMoveTargetPosition>([](AnimalMoveTargetPosition& move) { move.SetTarget({2, 0, -1}); });
  RunSeconds(8);
  EXPECT_LT(glm::distance(pet.Position(), Vec3(2, 0, -1)), 0.15f);
  EXPECT_FALSE(moves.GetCurrentMove()->IsWalkMove());

  moves.ChangeAnimalMove<AnimalApproachLocation>([](AnimalApproachLocation& move) {
    move.SetApproachLocation({1, 0, 1});
  });
  RunSeconds(60);
  EXPECT_LT(glm::distance(pet.Position(), Vec3(1, 0, 1)), 0.05f);
}

TEST_F(PetMoves, AWandererKeepsWalkingAboutItsArea) {
  engine::Node& pet = MakePet();
  AnimalMoveManager::GetMoveManager(pet).ChangeAnimalMove<AnimalMoveRandom>([](AnimalMoveRandom& move) {
    move.SetMoveParameter({1, 0, 0}, {1, 1}, {0.5f, 1.5f});
  });
  for (int walk = 0; walk < 20; ++walk) {
    // Leaving "Idle" and coming back to it makes one walk, and the position is checked at its end.
    ASSERT_TRUE(RunUntil([&] { return StateOf(pet) != "Idle"; }, 15));
    ASSERT_TRUE(RunUntil([&] { return StateOf(pet) == "Idle"; }, 15));
    EXPECT_TRUE(glm::all(glm::lessThan(glm::abs(pet.Position() - Vec3(1, 0, 0)), Vec3(1.3f)))) << walk;
  }
}

template <class Move>
void ExpectShowsAndLeaves(engine::Node& pet, std::string_view state) {
  AnimalMoveManager& moves = AnimalMoveManager::GetMoveManager(pet);
  const engine::Animator& animator = *pet.Get<engine::Animator>();
  // Weights of 0 and 1 rule out the first action, so the state waited for has to come from the
  // second.
  moves.ChangeAnimalMove<Move>([](Move& move) { move.SetActionWeights(std::array{0.0f, 1.0f}); });
  EXPECT_TRUE(RunUntil([&] { return animator.IsInState(state); }, 15)) << state;
  moves.ChangeAnimalMove<AnimalMoveIdle>();
  EXPECT_TRUE(RunUntil([&] { return moves.GetCurrentMove<AnimalMoveIdle>(); }, 15)) << state;
  // Read as soon as the idle move is current, so the pet must have stood up before the change of
  // moves.
  EXPECT_TRUE(animator.IsInState("Idle")) << state;
}

TEST_F(PetMoves, EachPosturesShowPlaysItsWeightedActionAndStandsUpToLeave) {
  engine::Node& pet = MakePet();
  // One pet goes through all five, and each show starts from the "Idle" that the last one left.
  ExpectShowsAndLeaves<AnimalFreeOneshotAction_IdleExcite>(pet, "IdleExcite_Shout");
  ExpectShowsAndLeaves<AnimalFreeOneshotAction_Sit>(pet, "Sit_Scratch");
  ExpectShowsAndLeaves<AnimalFreeOneshotAction_Lie>(pet, "DownA_Yawn");
  ExpectShowsAndLeaves<AnimalFreeOneshotAction_Sleep>(pet, "Blend_Sleep");
  ExpectShowsAndLeaves<AnimalFreeOneshotAction_Facedup>(pet, "LieFacedUp");
}

TEST_F(PetMoves, OverlappingPetsPushEachOtherApartAlongTheFloor) {
  engine::Node& left = MakePet();
  engine::Node& right = MakePet();
  right.SetPosition({0.05f, 0, 0.02f});
  // No move is requested and the managers go unused; the call is made for its effect on each pet.
  for (engine::Node* pet : {&left, &right}) AnimalMoveManager::GetMoveManager(*pet);
  RunSeconds(2);
  // The pets start 0.05 apart in x and must end between 0.19 and 0.31 apart, with no push in
  // height.
  EXPECT_NEAR(right.Position().x - left.Position().x, 0.25f, 0.06f);
  EXPECT_EQ(right.Position().y, 0);
}

}  // namespace
}  // namespace game
