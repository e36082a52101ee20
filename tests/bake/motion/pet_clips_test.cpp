// Measures the baked clips as the real animator plays them on the real bodies.
#include <gtest/gtest.h>

#include <ranges>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/pet/animation/pet_actions.h"
#include "game/pet/moves/shiba_dog_datas.h"
#include "support/baked_content.h"

namespace {

using engine::Node;
using engine::Vec3;
using game::ShibaDogDatas;

/// Follows one paw, and remembers the furthest that it has moved while on the ground.
struct PawWatch {
  // A paw counts as planted while it is no more than a millimetre above its rest height over the
  // ground. Rising further ends the landing, and the next touch starts a new one. The slide keeps
  // the maximum over all landings: a paw that lands at z 0.100 and drifts to 0.106 has slid 6 mm.
  void Look(float groundHeight) {
    constexpr float kTouching = 0.001f;
    const Vec3 at = paw->Position();
    if (at.y - groundHeight > restHeight + kTouching) return landing.reset();
    if (!landing) landing = at;
    slide = std::max(slide, glm::length(engine::Flat(at - *landing)));
  }

  engine::Ref<Node> paw;
  // The height of the paw's joint in the pose the model loads with, as the joint need not lie at
  // the sole.
  float restHeight = 0;
  // Where the paw first touched down; empty while it is in the air.
  std::optional<Vec3> landing;
  float slide = 0;
};

class PetClips : public testing::TestWithParam<std::pair<const char*, const char*>> {
 protected:
  void SetUp() override {
    const auto model = game::AssetBundleLoader::LoadAsset<engine::Template>(GetParam().first, GetParam().second);
    ASSERT_TRUE(model);
    pet = &engine::Instantiate(*model);
    animator = pet->Get<engine::Animator>();
    size = pet->WorldScale().x;
    for (const char* name : {"LeftHandMiddle1", "RightHandMiddle1", "LeftFootMiddle1", "RightFootMiddle1"}) {
      // Measured before this fixture plays anything, so the rest height comes from the model's own
      // pose and includes its scale.
      paws.push_back({pet->Search(name), pet->Search(name)->Position().y});
    }
  }

  /// Stands the pet at the origin.
  void Restart() {
    // The reset comes first, or it would wipe the size and side set after it. The body goes back
    // to the origin only after the frame has been evaluated, since playing can move it, and the
    // paws are forgotten last because that jump would otherwise count as a slide.
    animator->ResetParameters();
    animator->SetFloat("SizeOfBody", size);
    animator->SetFloat("LeftRight", 1);
    animator->Play("Idle");
    animator->Evaluate(engine::Time::kFrameSeconds);
    pet->SetLocalPose(Vec3(0), engine::Quat(), Vec3(size));
    ForgetPaws();
  }

  void ForgetPaws() {
    // Keeps the node and its rest height, and clears the landing and the slide.
    for (PawWatch& watch : paws) watch = {watch.paw, watch.restHeight};
  }

  // The paws are looked at before eachFrame runs, so the callback sees this frame's slides. The
  // ground is taken at the pet's own height and follows it when it jumps onto something.
  void Step() {
    animator->Evaluate(engine::Time::kFrameSeconds);
    for (PawWatch& watch : paws) watch.Look(pet->Position().y);
    if (eachFrame) eachFrame();
  }

  void Run(float seconds) {
    // The time is rounded to whole frames.
    for (int frame = 0; frame < engine::RoundToInt(seconds / engine::Time::kFrameSeconds); ++frame) Step();
  }

  /// Keeps the trigger set until a target is reached, as the game does.
  void Request(std::string_view trigger, const std::vector<std::string_view>& targets) {
    // Sets the trigger again on each frame outside a transition, and returns once a target is
    // current and the blend into it has ended. Resetting the trigger there keeps a leftover one
    // from starting the motion again. At least one frame is played even if the pet is already in a
    // target state, and after 20 seconds without an answer the test fails.
    const auto isCurrent = [&](std::string_view state) { return animator->IsInState(state); };
    for (float seconds = 0; seconds < 20; seconds += engine::Time::kFrameSeconds) {
      if (!animator->IsInTransition()) animator->SetTrigger(trigger);
      Step();
      if (!animator->IsInTransition() && std::ranges::any_of(targets, isCurrent))
        return animator->ResetTrigger(trigger);
    }
    ADD_FAILURE() << trigger << " is never answered";
  }

  // Compares the paws by their slide, and needs the list to be filled.
  float WorstSlide() const { return std::ranges::max(paws, {}, &PawWatch::slide).slide; }

  /// From now on notes, for each state and each transition, how deep the skin goes and how far a planted paw slides.
  void WatchTheFloor() {
    // The callback stays installed through later calls of Restart. The frame that Restart
    // evaluates does not pass through Step, so it is not recorded.
    const auto skin = pet->GetInChildren<engine::SkinnedMeshRenderer>();
    eachFrame = [this, skin, frame = 0]() mutable {
      // A copy, since the name of the next state may be added to it.
      std::string state(animator->GetCurrentStateInfo().name);
      // The slide has its own slopes, and there and in the earth the paws are meant to slip.
      if (state.starts_with("Slide") || state.find("Dig") != std::string::npos) ForgetPaws();
      // States of the slide are left out altogether. Digging goes on, so its depth is still
      // measured although its slides were just cleared.
      if (state.starts_with("Slide")) return;
      // A blend has an entry of its own, such as "Idle > Turn", so a failure names the transition
      // and not the state it leaves.
      if (animator->IsInTransition()) state += " > " + std::string(animator->GetNextStateInfo().name);
      // Taking the slide out charges it to the state in which it was seen. The landing place
      // stays, so a paw that remains planted into the next state is still measured from where it
      // first came down.
      for (PawWatch& watch : paws) slides[state] = std::max(slides[state], std::exchange(watch.slide, 0.0f));
      // The skin's lowest point is looked at on every fifth frame only. The count runs on across
      // states, so a very short one may get no entry.
      if (++frame % 5 == 0) depths[state] = std::max(depths[state], pet->Position().y - skin->WorldBounds().min.y);
    };
  }

  void ExpectEverythingStayedOnTheFloor() {
    // The limits are 5 mm for the skin below the floor and 10 mm for a planted paw. The recorded
    // maxima need at least one entry in each map, so frames must have been played after
    // WatchTheFloor.
    for (const auto& [state, depth] : depths) EXPECT_LT(depth, 0.005f) << state;
    for (const auto& [state, slide] : slides) EXPECT_LT(slide, 0.01f) << state;
    RecordProperty("deepest_mm", testing::PrintToString(1000 * std::ranges::max(depths | std::views::values)));
    RecordProperty("worst_slide_mm", testing::PrintToString(1000 * std::ranges::max(slides | std::views::values)));
  }
  Vec3 Nose() const { return pet->Search("Nose")->Position(); }

  // Declared first, so it is built before the members below and destroyed after them.
  const support::BakedContent content;
  Node* pet = nullptr;
  engine::Ref<engine::Animator> animator;
  float size = 1;
  std::vector<PawWatch> paws;
  // Called at the end of each Step while it is set.
  std::function<void()> eachFrame;
  std::map<std::string, float> depths;
  std::map<std::string, float> slides;
};

TEST_P(PetClips, EveryRowOfTheWalkTableCoversItsGroundOnPlantedPawsAboveTheFloor) {
  constexpr float kSeconds = 2;
  const auto skin = pet->GetInChildren<engine::SkinnedMeshRenderer>();
  float worstSpeedShare = 0;
  float worstSlide = 0;
  float deepest = 0;
  // The first row of the table is skipped.
  for (int row = 1; row < std::ssize(ShibaDogDatas::m_WalkData); ++row) {
    for (const float direction : {0.0f, 0.2f, -0.75f}) {
      SCOPED_TRACE(testing::Message() << "row " << row << ", direction " << direction);
      Restart();
      // Turns a row into the parameter that selects it: row 5 gives 0.15.
      animator->SetFloat("Speed", 0.1f + static_cast<float>(row) / 100);
      animator->SetFloat("Direction", direction);
      // Half a second lets the blend from standing into the walk pass, and forgetting the paws
      // then leaves only the steady gait to be measured.
      Run(0.5f);
      ForgetPaws();
      float depth = 0;
      int frame = 0;
      // Holds references to `depth` and `frame`, which end with this pass of the loop. It must be
      // cleared before then, or the next Step would call into dead variables.
      eachFrame = [&] {
        if (++frame % 3 == 0) depth = std::max(depth, pet->Position().y - skin->WorldBounds().min.y);
      };
      const Vec3 start = pet->Position();
      Run(kSeconds);
      eachFrame = nullptr;
      EXPECT_LT(WorstSlide(), 0.01f);
      EXPECT_LT(depth, 0.005f);
      worstSlide = std::max(worstSlide, WorstSlide());
      deepest = std::max(deepest, depth);
      // Only a straight walk can be timed along z, as a curved one covers more ground than its z
      // shows.
      if (direction != 0) continue;
      // The table's speeds are for a body of size 1.
      const float expected = ShibaDogDatas::m_WalkData[row].speed * size;
      const float speed = (pet->Position().z - start.z) / kSeconds;
      EXPECT_NEAR(speed, expected, expected * 0.02f);
      worstSpeedShare = std::max(worstSpeedShare, std::abs(speed / expected - 1));
    }
  }
  RecordProperty("worst_speed_error_percent", testing::PrintToString(100 * worstSpeedShare));
  RecordProperty("worst_slide_mm", testing::PrintToString(1000 * worstSlide));
  RecordProperty("deepest_mm", testing::PrintToString(1000 * deepest));
}

TEST_P(PetClips, StopsGlideAndTurnsYawAsTheMovesExpect) {
  Restart();
  animator->SetFloat("Speed", ShibaDogDatas::kSlowestValue);
  Run(1);
  EXPECT_LT(WorstSlide(), 0.01f) << "setting off";
  ForgetPaws();
  // From here the pet only coasts. One second is given for it to stand still, and the distance
  // covered must match the momentum the game computes for this size.
  const Vec3 braked = pet->Position();
  animator->SetFloat("Speed", 0);
  Run(1);
  EXPECT_NEAR(pet->Position().z - braked.z, ShibaDogDatas::GetStopMomentum(size), 0.01f);
  EXPECT_LT(WorstSlide(), 0.01f) << "stopping";

  for (const float degrees : {-179.0f, -120.0f, -30.0f, -2.0f, 3.0f, 65.0f, 90.0f, 150.0f}) {
    Restart();
    // The parameter is a share of a half turn, so -120 degrees becomes about -0.67.
    animator->SetFloat("TurnDirection", degrees / 180);
    Request("Turn", {"Turn"});
    // Waiting for Idle lets the turn play to its end before the heading is read.
    Request("ToIdle", {"Idle"});
    // The shortest difference is compared, so a heading given as 181 degrees still counts as -179.
    EXPECT_NEAR(engine::DeltaAngle(0, pet->EulerAngles().y), degrees, 0.5f);
    EXPECT_LT(WorstSlide(), 0.01f) << degrees;
  }
}

TEST_P(PetClips, JumpsPeakWhereAndWhenTheTablesSay) {
  float worstMiss = 0;
  // Plays a jump for exactly the time in its row and checks the pose at that moment: how far the
  // clip has run, how far the body has come and how high the nose is. Range and height grow with
  // the body, while the time does not.
  const auto expectPeak = [&](const char* jump, const ShibaDogDatas::JumpData& row, float peak) {
    SCOPED_TRACE(testing::Message() << jump << " " << row.value);
    Restart();
    animator->SetFloat("JumpHeight", row.value);
    animator->SetTrigger(jump);
    // Lets the trigger take effect before any time has passed, so that the steps below count from
    // the start of the jump.
    animator->Evaluate(0);
    constexpr int kSteps = 30;
    // Thirty equal steps add up to the row's time, which need not be a whole number of frames.
    for (int step = 0; step < kSteps; ++step) animator->Evaluate(row.time / kSteps);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, peak, 0.02f);
    EXPECT_NEAR(pet->Position().z, row.range * size, 0.02f);
    EXPECT_NEAR(Nose().y, row.height * size, 0.02f);
    worstMiss =
        std::max({worstMiss, std::abs(pet->Position().z - row.range * size), std::abs(Nose().y - row.height * size)});
  };
  // Only the first pounce row is checked, but each of the high jumps.
  expectPeak("JumpLow", ShibaDogDatas::m_PounceData.front(), 0.37f);
  for (const ShibaDogDatas::JumpData& row : ShibaDogDatas::m_JumpData) expectPeak("JumpHigh", row, 0.4f);
  RecordProperty("worst_miss_mm", testing::PrintToString(1000 * worstMiss));
}

TEST_P(PetClips, TheMuzzleReachesToysAndDishes) {
  Restart();
  animator->SetTrigger("PickUp");
  // The nose must be down at this moment of the motion, not just at some point in it.
  Run(0.43f);
  EXPECT_LT(Nose().y, 0.07f);

  for (const auto& [trigger, state] : {std::pair{"ToEat", "Eat"}, {"ToEatExcite", "EatExcite"}, {"ToDrink", "Drink"}}) {
    Restart();
    Request(trigger, {state});
    EXPECT_LT(Nose().y, 0.08f) << state;
    // The dish stands further off for a larger pet: at size 1 the nose should be 0.26 ahead, give
    // or take 0.06.
    EXPECT_NEAR(Nose().z, 0.08f + 0.18f * size, 0.06f) << state;
  }
}

TEST_P(PetClips, FurnitureIsReachedWhateverTheSize) {
  struct Case {
    const char* trigger;
    const char* state;
    // Where the pet should stand afterwards, measured from the origin at which Restart puts it.
    Vec3 end;
  };
  // The steps up and down and the hurdle carry a pet forward in proportion to its size, while
  // their height is fixed. At size 0.6, JumpUp ends at z 0.3 and still at y 0.1. The slide, the
  // tower and the window have fixed places, so those motions must end at the same point for each
  // breed.
  const Case cases[] = {{"JumpUp", "JumpUp", {0, 0.1f, 0.5f * size}},
                        {"JumpDown", "JumpDown", {0, -0.1f, 0.5f * size}},
                        {"JumpHurdle", "JumpHurdle", {0, 0, size}},
                        {"Slide", "Slide_Idle", {0, 0, 2.4f}},
                        {"SlideFail", "SlideFail", {0, 0, 0}},
                        {"CatJumpUp1", "Cat_CatTower_JumpUp1", {0, 0.35f, 0.45f}},
                        {"CatJumpDown4", "Cat_CatTower_JumpDown4", {0, -1.4f, 0.9f}},
                        {"CatWindowJumpUp", "Cat_CatWindow_JumpUp", {0, 0.8f, 0.45f}}};
  for (const auto& [trigger, state, end] : cases) {
    Restart();
    Request(trigger, {state});
    // The end is read only after the pet is back in Idle, when the whole motion has moved it.
    Request("ToIdle", {"Idle"});
    // Height is held to 2 mm, much closer than the distance, since an error there would leave the
    // pet floating or sunk.
    EXPECT_NEAR(pet->Position().y, end.y, 0.002f) << trigger;
    EXPECT_NEAR(pet->Position().z, end.z, 0.025f) << trigger;
  }
}

TEST_P(PetClips, NothingSinksAndNoPawSlidesOnTheWayToAnyStateAndBack) {
  WatchTheFloor();
  for (const game::PetAction& action : game::PetActions()) {
    // Actions of other layers have no base state for Request to wait for.
    if (std::string_view(action.layer) != game::PetAction::kBaseLayer) continue;
    Restart();
    Request(action.trigger, action.states);
    // Asks again from within the state just reached, so what the action plays there is watched
    // too.
    if (!action.plays.empty()) Request(action.trigger, action.states);
    Run(1.3f);
    Request("ToIdle", {"Idle"});
  }
  ExpectEverythingStayedOnTheFloor();
}

TEST_P(PetClips, NothingSinksAndNoPawSlidesFromAnyPostureToAnyOther) {
  constexpr std::string_view kPostures[] = {"ToIdle",      "ToIdleExcite", "ToStanding",  "ToSit",
                                            "ToSitSide",   "ToDownA",      "ToDownB",     "ToDownC",
                                            "ToDownSideA", "ToSleep",      "ToLieFacedUp"};
  WatchTheFloor();
  for (const std::string_view from : kPostures) {
    // Eleven postures give 110 ordered pairs, as the way there and the way back are separate
    // transitions.
    for (const std::string_view to : kPostures) {
      if (from == to) continue;
      Restart();
      Request(from, game::FindPetAction(from).states);
      // Lets the first posture settle, so the change does not start from the tail of the blend
      // before it.
      Run(0.5f);
      Request(to, game::FindPetAction(to).states);
      Run(0.5f);
    }
  }
  ExpectEverythingStayedOnTheFloor();
}

TEST_P(PetClips, AStrokingHandPushesNoPostureIntoTheFloor) {
  const auto skin = pet->GetInChildren<engine::SkinnedMeshRenderer>();
  // Each body parameter is tried at both ends of its range here, -1 and 1, and the others only at
  // 1.
  const std::pair<const char*, float> touches[] = {{"TouchBodyLR", -1}, {"TouchBodyLR", 1},  {"TouchBodyFB", -1},
                                                   {"TouchBodyFB", 1},  {"TouchBodyUD", -1}, {"TouchBodyUD", 1},
                                                   {"LegUpLF", 1},      {"LegUpRB", 1},      {"TailGoodFeeling", 1}};
  float deepest = 0;
  for (const std::string_view posture : {"Idle", "Standing", "Blend_Sit", "Blend_DownC", "Blend_Sleep", "LieFacedUp"}) {
    for (const auto& [parameter, value] : touches) {
      // The parameters that lift a leg are tried in these two postures only.
      const bool liftsLegs = posture == "Idle" || posture == "Blend_Sit";
      if (!liftsLegs && std::string_view(parameter).starts_with("LegUp")) continue;
      Restart();
      // Starts the posture directly, without the transition into it.
      animator->Play(posture);
      animator->SetFloat(parameter, value);
      // Starts at the floor, which Restart puts at 0, so a skin that stays above it counts as a
      // depth of zero.
      float lowest = 0;
      // Four looks 0.08 seconds apart follow the touch for 0.32 seconds as it takes hold.
      for (int look = 0; look < 4; ++look) {
        animator->Evaluate(0.08f);
        lowest = std::min(lowest, skin->WorldBounds().min.y);
      }
      EXPECT_GT(lowest, -0.005f) << posture << ", " << parameter << " " << value;
      deepest = std::max(deepest, -lowest);
    }
  }
  RecordProperty("deepest_mm", testing::PrintToString(1000 * deepest));
}

TEST_P(PetClips, ASittingOrLyingPetRestsATailThatTrailsBehindItOnTheFloor) {
  // A tail that curls up over the back may stay there; one that streams out behind sits or lies down with the pet.
  Restart();
  Run(0.5f);
  const Vec3 out = pet->Search("Tail6")->Position() - pet->Search("Tail1")->Position();
  // The tail trails if it is at least 0.08 of the body's size long and at least 35 percent of that
  // length points backwards. One reaching 0.20 up and 0.05 back is about 0.21 long and would need
  // 0.07, so the test is skipped.
  if (-out.z < 0.35f * glm::length(out) || glm::length(out) < 0.08f * size) GTEST_SKIP() << "Its tail does not trail";
  for (const std::string_view trigger : {"ToSit", "ToDownA", "ToDownB", "ToDownC", "ToDownSideA", "ToSleep"}) {
    Restart();
    Request(trigger, game::FindPetAction(trigger).states);
    Run(2);
    // The first two tail bones are left out, as they sit close to the body.
    for (int bone = 3; bone <= 6; ++bone) {
      EXPECT_LT(pet->Search(engine::Format("Tail{0}", bone))->Position().y, 0.08f * size) << trigger << ", " << bone;
    }
    // Its end rests as well, instead of rising off the floor.
    EXPECT_LT(pet->Search("Tail6")->Position().y, 0.055f * size) << trigger;
  }
}

// Runs each test above once for each of the nine pets. The first string is the bundle and the
// second the asset, which also names the test and so must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Breeds, PetClips,
    testing::Values(std::pair{"dog/dog_shiba", "Dog_Shiba"}, std::pair{"dog/dog_chihuahua", "Dog_Chihuahua"},
                    std::pair{"dog/dog_toypoodle", "Dog_Toypoodle"}, std::pair{"dog/dog_labrador", "Dog_Labrador"},
                    std::pair{"dog/dog_bulldog", "Dog_Bulldog"}, std::pair{"dog/dog_shepherd", "Dog_Shepherd"},
                    std::pair{"cat/cat_mike", "Cat_Mike"}, std::pair{"cat/cat_scottishfold", "Cat_Scottishfold"},
                    std::pair{"cat/cat_americanshorthair", "Cat_Americanshorthair"}),
    [](const auto& breed) { return breed.param.second; });

}  // namespace
