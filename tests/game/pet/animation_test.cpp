/*
 * Sends requests to the pet's animation driver and follows the animator frame by frame to see what
 * really plays. A request gives back a Report or takes a callback; Await and RunUntil let time
 * pass until it comes, and StateOf tells which state the body is in. A posture is set straight on
 * the animator and needs a frame to take hold before the request. The later tests turn to what
 * runs beside the posture: panting, the neck and the raised legs.
 */
#include <set>

#include "engine/animation/animation_assets.h"
#include "game/pet/pet_fixture.h"
#include "game/pet/pet_vocabulary.h"

namespace game {
namespace {

using engine::Unowned;
using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

// The order of the members matters: the animator and the driver are both taken from the pet, which
// has to be made first.
class PetAnimation : public PetTest {
 protected:
  engine::Node& pet = MakePet();
  engine::Animator& animator = *pet.Get<engine::Animator>();
  AnimalAnimationCommon& driver = pet.Add<AnimalAnimationCommon>();
};

TEST_F(PetAnimation, EveryActionFinishesOnceFromEveryPostureAndLetsThePetStandAgain) {
  for (int breed = 0; breed < AnimalUtils::kBreedCount; ++breed) {
    engine::Node& body = breed == 0 ? pet : MakePet(breed);
    engine::Animator& itsAnimator = *body.Get<engine::Animator>();
    AnimalAnimationCommon& itsDriver = breed == 0 ? driver : body.Add<AnimalAnimationCommon>();
    for (const char* posture : {"Idle", "IdleExcite_Idle", "Standing", "Blend_Sit", "SitSide_Idle", "DownA",
                                "Blend_DownC", "DownSideA_Idle", "Blend_Sleep", "LieFacedUp"}) {
      for (const PetCall& action : kPetVocabulary) {
        SCOPED_TRACE(engine::Format("{0} from {1}, breed {2}", action.call, posture, breed));
        itsAnimator.Play(posture);
        RunFrames(1);
        // Each round has its own counter, kept alive by the callback, so a late second report
        // cannot be counted for the next action.
        const auto reports = std::make_shared<int>(0);
        action.request(itsDriver, Unowned([reports] { ++*reports; }));
        // Read before any frame runs, while the request is still waiting to be played.
        const std::string_view trigger = itsDriver.ReservedTrigger();
        std::set<std::string_view> visited;
        // Notes the state at each look and then asks for the report, so a state that is passed on
        // the way is remembered too.
        ASSERT_TRUE(RunUntil([&] { return visited.insert(StateOf(body)), *reports > 0; }, 15));
        // Checks that the report came from playing: at least one of the states listed for the
        // action must have been seen. An action with an empty list passes.
        if (!trigger.empty() && trigger != "Slide") {
          const auto& plays = FindPetAction(trigger).plays;
          const auto isVisited = [&](std::string_view state) { return visited.contains(state); };
          EXPECT_TRUE(plays.empty() || std::ranges::any_of(plays, isVisited)) << "it was skipped";
        }
        EXPECT_FALSE(itsAnimator.GetBool(trigger)) << "it would play again";
        ASSERT_TRUE(Await(itsDriver.OnIdle(), 15));
        // Counted only now that the pet is idle again, so a second report on the way back would
        // show.
        EXPECT_EQ(*reports, 1);
      }
    }
    // In the first round this is the fixture's own pet, so pet, animator and driver must not be
    // used after it.
    engine::DestroyImmediate(body);
  }
}

TEST_F(PetAnimation, EveryBreedHasEveryClip) {
  for (int breed = 0; breed < AnimalUtils::kBreedCount; ++breed) {
    const engine::Animator& other = *MakePet(breed).Get<engine::Animator>();
    // A null among the resolved clips is one that this breed lacks.
    EXPECT_EQ(std::ranges::count(other.GetGraph()->ResolveClips(other.GetClips().get()), nullptr), 0) << breed;
  }
}

TEST_F(PetAnimation, AGestureThatEndsWhereItBeganReallyPlaysAndOnlyOnce) {
  const std::pair<const char*, Report (AnimalAnimationCommon::*)(engine::Action)> gestures[] = {
      {"Idle", &AnimalAnimationCommon::OnShake},           {"Idle", &AnimalAnimationCommon::OnTiltHead},
      {"Blend_Sit", &AnimalAnimationCommon::OnScratch},    {"DownA", &AnimalAnimationCommon::OnYawn},
      {"Standing", &AnimalAnimationCommon::OnAppeal},      {"IdleExcite_Idle", &AnimalAnimationCommon::OnThreat},
      {"SitSide_Idle", &AnimalAnimationCommon::OnGrooming}};
  for (const auto& [posture, gesture] : gestures) {
    animator.Play(posture);
    RunFrames(1);
    const Report report = (driver.*gesture)({});
    // The gesture ends in the state it began in, so the final state proves nothing: the pet must
    // be seen leaving the posture, with the report still to come.
    ASSERT_TRUE(RunUntil([&] { return StateOf(pet) != posture; }, 1)) << posture;
    EXPECT_FALSE(report.HasCome());
    ASSERT_TRUE(Await(report));
    // Runs the full two seconds if all is well; leaving the posture again would mean a second
    // play.
    EXPECT_FALSE(RunUntil([&] { return StateOf(pet) != posture; }, 2)) << posture;
  }
}

TEST_F(PetAnimation, AGestureGivesWayToAWalkAndStillReports) {
  // The pet is already walking when the sneeze is asked for. The report has to come even so, or
  // whoever waits for it would be stuck.
  animator.SetFloat("Speed", 0.5f);
  RunSeconds(2);
  EXPECT_TRUE(Await(driver.OnSneeze(), 5));
}

TEST_F(PetAnimation, PantingComesAndGoesBesideThePostureHoweverOftenItIsAskedFor) {
  const int face = animator.GetLayerIndex("Face");
  ASSERT_TRUE(Await(driver.OnSit()));
  // Covers off while already off, on, on once more, and off again.
  for (const bool tired : {false, true, true, false}) {
    driver.AddTired(tired);
    RunSeconds(1);
    EXPECT_EQ(animator.IsInState("Add_FaceTired", face), tired);
    EXPECT_EQ(StateOf(pet), "Blend_Sit");
  }
}

TEST_F(PetAnimation, ANewerRequestWinsAndTheOlderStillReports) {
  const Report flat = driver.OnLie(1);
  RunFrames(2);
  const Report sit = driver.OnSit();
  ASSERT_TRUE(Await(sit));
  // Time enough for the older request to come back and take the pet out of its seat, if it were
  // still alive.
  RunSeconds(3);
  EXPECT_TRUE(flat.HasCome());
  EXPECT_EQ(StateOf(pet), "Blend_Sit");
}

TEST_F(PetAnimation, AwayFollowsFinishAndARequestOutlastsInactivity) {
  const Report away;
  const Report reached = driver.OnPickup({}, away.Sender());
  // Switched off before a single frame has run, so the request has to wait out the inactive
  // frames.
  pet.SetActive(false);
  RunFrames(3);
  pet.SetActive(true);
  ASSERT_TRUE(Await(reached));
  // The two reports must not come together: the pickup is reached first, and the way out of it
  // ends later.
  EXPECT_FALSE(away.HasCome());
  ASSERT_TRUE(Await(away));
  EXPECT_EQ(StateOf(pet), "Idle");
}

TEST_F(PetAnimation, TheHeadTurnsToWhatItLooksAtAndComesBackWhenLeftAlone) {
  const engine::Node& head = *pet.Search("Head");
  for (const engine::Vec3& point : {engine::Vec3(2, 1.2f, 3), engine::Vec3(-2, 0.3f, 2)}) {
    // The neck is asked anew in each frame, from where the head is by then; when the calls stop,
    // it goes back by itself.
    for (int frame = 0; frame < 180; ++frame) {
      const engine::Vec2 neck = driver.GetNeckParameter(point);
      driver.DoNeck(neck.x, neck.y);
      RunFrames(1);
    }
    EXPECT_LT(engine::Angle(head.Forward(), point - head.Position()), 15);
  }
  RunSeconds(2);
  EXPECT_FALSE(driver.IsNeckMove());
}

TEST_F(PetAnimation, RequestsOfOneFrameAreAveragedAndOneLegGoesDownBeforeTheNextGoesUp) {
  driver.DoLegup(LegUpType::LEGUP_LEFTFRONT);
  for (int frame = 0; frame < 180; ++frame) {
    // Two requests in one frame, (1, 0) and (0, 1), have the mean (0.5, 0.5). The vertical half
    // reaches the animator with its sign turned, hence -0.5. The leg was asked for once and stays
    // up.
    driver.DoNeck(1, 0);
    driver.DoNeck(0, 1);
    RunFrames(1);
  }
  EXPECT_EQ(animator.GetFloat("NeckHorizontal"), 0.5f);
  EXPECT_EQ(animator.GetFloat("NeckVertical"), -0.5f);
  EXPECT_EQ(animator.GetFloat("LegUpLF"), 1);

  driver.DoLegup(LegUpType::LEGUP_RIGHTBACK);
  // Stops at the first look that finds the new leg off the ground; the old one must be fully down
  // by then.
  ASSERT_TRUE(RunUntil([&] { return animator.GetFloat("LegUpRB") > 0; }));
  EXPECT_EQ(animator.GetFloat("LegUpLF"), 0);
}

}  // namespace
}  // namespace game
