/*
 * Steps simulated time frame by frame and checks what a pet's mind makes it do. The PetMind
 * fixture loads the mind's parameters and places a main camera; a test then makes a pet, attaches
 * a mind, runs frames and looks at the current move or the animator state. Live adds limits on how
 * long a move lasts and where the pet is, and gathers move names that PetLives compares with the
 * behaviours weighted in the tables. Further tests start stances directly, and the last two need
 * no pet at all.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "engine/core/type_name.h"
#include "engine/render/camera.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/mind/free_action_tables.h"
#include "game/pet/moves/animal_attention_location.h"
#include "game/pet/moves/simple_moves.h"
#include "game/pet/pet_fixture.h"
#include "game/pet/stances/edge_walks.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {
namespace {

using engine::Node;
using engine::Time;
using engine::Vec3;
using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

constexpr int kPersonalities = 3;
constexpr int kMoods = static_cast<int>(AnimalMood::Count);

// Each call builds a new accessor, so equal arguments give different objects with equal contents.
// A test that keeps the pointer can change the data after the mind is attached.
AnimalThinkBase::PetData DataOf(int breed, AnimalCharacter character = {}, AnimalMood mood = AnimalMood::Normal) {
  const auto pet = std::make_shared<AnimalDataAccessor>(1);
  pet->data.animal = AnimalUtils::GetAnimalType(breed);
  pet->data.character = character;
  pet->data.mood = mood;
  return pet;
}

// GetCurrentMove gives null when the current move is not a Move, so IsDoing<AnimalMoveCommon> asks
// whether there is any move at all.
template <class Move>
bool IsDoing(Node& pet) {
  return AnimalMoveManager::GetMoveManager(pet).GetCurrentMove<Move>() != nullptr;
}

class PetMind : public PetTest {
 protected:
  PetMind() {
    AnimalThinkBase::LoadParams({}, false);
    Node& camera = Node::Create("Camera");
    camera.SetTag("MainCamera");
    camera.SetPosition({0, 1.2f, -3});
    camera.Add<engine::Camera>();
  }

  /// Watches a pet for a while, calling it now and then, and notes every move that it makes.
  void Live(Node& pet, float minutes) {
    // Limits in seconds on one move: a pet that exceeds them counts as frozen, or as circling if
    // it is on an edge walk.
    constexpr float kLongestMove = 75;
    constexpr float kLongestWalk = 35;
    constexpr double kCallInterval = 400;
    constexpr Vec3 kFreeFloor{2.5f, 0.005f, 3.5f};
    const AnimalMoveManager& moves = AnimalMoveManager::GetMoveManager(pet);
    engine::Ref<AnimalMoveCommon> move;
    double moveStart = Time::Now();
    // The first call comes after a full interval, so an hour holds eight calls, ten minutes one
    // and three minutes none.
    double nextCall = Time::Now() + kCallInterval;
    for (const double end = Time::Now() + minutes * 60; Time::Now() < end; engine::StepFrame(1 / 30.0f)) {
      if (AnimalMoveCommon* current = moves.GetCurrentMove(); move != current) {
        move = current;
        moveStart = Time::Now();
        seen.insert(engine::TypeName(typeid(*current)));
      }
      if (Time::Now() > nextCall) {
        AnimalThinkBase::AnimalCall(pet);
        nextCall += kCallInterval;
      }
      const Vec3 at = pet.Position();
      const auto doing = [&] {
        return engine::Format("{0} in {1} at {2},{3},{4}", engine::TypeName(typeid(*move)), StateOf(pet), at.x, at.y,
                              at.z);
      };
      // A fatal assertion returns from Live alone, so a caller that repeats lives has to ask
      // HasFatalFailure.
      ASSERT_LT(Time::Now() - moveStart, move.As<AnimalEdgeWalk>() ? kLongestWalk : kLongestMove) << doing();
      ASSERT_TRUE(glm::all(glm::lessThan(glm::abs(at), kFreeFloor))) << doing();
    }
  }

  void LiveAnHour(int breed, int personality, int mood, int seed) {
    SCOPED_TRACE(engine::Format("breed {0}, personality {1}, mood {2}, seed {3}", breed, personality, mood, seed));
    engine::Random::Seed(seed);
    Node& pet = MakePet(breed);
    AnimalThinkBase::AttachThink(pet, DataOf(breed, AnimalCharacter(personality), AnimalMood(mood)));
    Live(pet, 60);
    // Reached even when Live gave up early. Pets left behind would push the next one about.
    engine::DestroyImmediate(pet);
  }

  std::set<std::string> seen;
};

/// Each breed lives an hour in every personality and mood, once for each seed. The suite runs one seed; set
/// TRELLOWIN_PET_SEEDS to run more (the full check after a change to gaits or tables is 3).
class PetLives : public PetMind, public testing::WithParamInterface<int> {
 protected:
  static int Seeds() {
    const char* seeds = std::getenv("TRELLOWIN_PET_SEEDS");
    return seeds ? std::max(1, std::atoi(seeds)) : 1;
  }

  /// The move that each behaviour with a weight starts for this breed, found by having the stance choosers start it.
  std::set<std::string> WeightedBehaviours(int breed) {
    const Animal animal = AnimalUtils::GetAnimalType(breed);
    FreeActionTables tables;
    tables.ForEach([](const char* name, auto& table) {
      table = AssetBundleLoader::LoadAsset<typename std::remove_cvref_t<decltype(table)>::element_type>(
          FreeActionTables::kBundle, name);
    });
    Node& pet = MakePet(breed);
    std::set<std::string> moves;
    // Takes the rows one by one and not by lottery, so a rare row is started as surely as a common
    // one. Rows without weight, with a name that the state enum lacks, or that isChange refuses
    // for this animal are skipped.
    const auto startEach = [&](const auto& table, auto change, auto isChange) {
      for (const FreeActionTableParam& row : table.Params()) {
        using State = typename std::remove_cvref_t<decltype(table)>::State;
        const std::optional<State> state = engine::ParseEnum<State>(row.type);
        if (row.weight <= 0 || !state || !isChange(*state, animal)) continue;
        std::string started;
        // The move may not start at once, since the pet may have to leave the pose of the row
        // before. The callback names the move when it starts, and frames run until then.
        change(&pet, *state, 1, 1,
               engine::Unowned([&](AnimalThinkStanceBase* move) { started = engine::TypeName(typeid(*move)); }));
        EXPECT_TRUE(RunUntil([&] { return !started.empty(); }, 20)) << row.type;
        moves.insert(started);
      }
    };
    startEach(*tables.TableStandParam(), &AnimalThinkStand::ChangeStandThinkAnimal, &AnimalThinkStand::IsChange);
    startEach(*tables.TableAngerParam(), &AnimalThinkStand::ChangeStandThinkAnimal, &AnimalThinkStand::IsChange);
    startEach(*tables.TableSitParam(), &AnimalThinkSit::ChangeSitThinkAnimal, &AnimalThinkSit::IsChange);
    startEach(*tables.TableLieParam(), &AnimalThinkLie::ChangeLieThinkAnimal, &AnimalThinkLie::IsChange);
    startEach(*tables.TableSleepParam(), &AnimalThinkSleep::ChangeSleepThinkAnimal, &AnimalThinkSleep::IsChange);
    engine::DestroyImmediate(pet);
    // What the mind does of itself: it answers calls and shows off after them (only dogs also seated), and a bad
    // mood excites it.
    moves.insert({"AnimalAttentionLocation", "AnimalFreeOneshotAction_Stand", "AnimalThinkStance_StandExcite"});
    if (animal == Animal::Dog) moves.insert("AnimalFreeOneshotAction_Sit");
    return moves;
  }
};

TEST_P(PetLives, EveryPersonalityAndMoodOverSeveralSeedsWithoutFreezingCirclingOrLeavingTheFloor) {
  const int breed = GetParam();
  const std::set<std::string> weighted = WeightedBehaviours(breed);
  const int lives = Seeds() * kPersonalities * kMoods;
  for (int life = 0; life < lives; ++life) {
    // Mood changes fastest, then personality: life kMoods + 1 has personality 1 and mood 1, and
    // life 3 * kMoods begins the next round at 0 and 0. Random seeds differ between breeds while a
    // breed has at most 1000 lives; breed 2, life 5 gets 2005.
    LiveAnHour(breed, life / kMoods % kPersonalities, life % kMoods, breed * 1000 + life);
    if (HasFatalFailure()) return;
  }
  // Checked after all lives, as one life need not show every behaviour. Moves seen beyond the
  // expected ones are no failure.
  EXPECT_THAT(seen, testing::IsSupersetOf(weighted));
}

INSTANTIATE_TEST_SUITE_P(Breeds, PetLives, testing::Range(0, AnimalUtils::kBreedCount));

TEST_F(PetMind, EveryOrderIsCarriedOutAndThenReleasesTheMind) {
  Node& pet = MakePet();
  AnimalThinkBase& mind = *AnimalThinkBase::AttachThink(pet, nullptr);
  for (int action = 0; action < static_cast<int>(EActions::Stand_ExciteIdle); ++action) {
    mind.MakeAnimalTo(static_cast<EActions>(action));
    RunSeconds(0.5f);
    // Shows that the order took hold. An order that was ignored would otherwise pass the wait
    // below at once.
    EXPECT_TRUE(mind.IsCalled());
    ASSERT_TRUE(RunUntil([&] { return !mind.IsCalled(); }, 60)) << engine::EnumName(static_cast<EActions>(action));
  }
}

TEST_F(PetMind, ACallHoldsThePetsAttentionForAWhileUnlessItSulks) {
  Node& pet = MakePet();
  const AnimalThinkBase::PetData data = DataOf(0);
  const AnimalThinkBase& mind = *AnimalThinkBase::AttachThink(pet, data);
  AnimalThinkBase::AnimalAway(pet);
  RunSeconds(70);
  AnimalThinkBase::AnimalCall(pet);
  ASSERT_TRUE(RunUntil([&] { return IsDoing<AnimalAttentionLocation>(pet); }, 8));
  RunSeconds(4);
  EXPECT_LT(engine::Angle(pet.Forward(), engine::Flat(Vec3(0, 0, -3) - pet.Position())), 46);
  // RunUntil gives false when the time runs out, so the mind must stay host for 17 more seconds,
  // at least 21 after the pet was seen attending. The next line gives it 40 to let go.
  EXPECT_FALSE(RunUntil([&] { return !mind.IsMindHost(); }, 17));
  EXPECT_TRUE(RunUntil([&] { return !mind.IsMindHost(); }, 40));

  // The mood changes through the shared data object, without attaching the mind again.
  data->data.mood = AnimalMood::VeryBad;
  ASSERT_TRUE(RunUntil([&] { return IsDoing<AnimalThinkStance_StandExcite>(pet); }, 60));
  AnimalThinkBase::AnimalCall(pet);
  EXPECT_FALSE(RunUntil([&] { return IsDoing<AnimalAttentionLocation>(pet); }, 20));
}

TEST_F(PetMind, AttachingKeepsTheSamePetsMindAndReplacesAnyOtherWithinTheFrame) {
  Node& pet = MakePet();
  const engine::Ref<AnimalThinkBase> first = AnimalThinkBase::AttachThink(pet, DataOf(0, AnimalCharacter::Mild));
  EXPECT_TRUE(first.As<AnimalThinkMild>());
  // DataOf made a new accessor here, so it is not the pointer that has to match for the mind to be
  // kept.
  EXPECT_EQ(AnimalThinkBase::AttachThink(pet, DataOf(0, AnimalCharacter::Mild)), first);
  EXPECT_TRUE(AnimalThinkBase::AttachThink(pet, DataOf(0, AnimalCharacter::Fine)).As<AnimalThinkFine>());
  // No frame has run since the replacement, so the old mind must be gone at once and its Ref must
  // already read false.
  EXPECT_FALSE(first);

  EXPECT_TRUE(AnimalThinkBase::DetachThink(pet));
  EXPECT_FALSE(AnimalThinkBase::DetachThink(pet));
  AnimalThinkBase::AttachThink(pet, DataOf(0));
  Live(pet, 3);
}

TEST_F(PetMind, AHeldPetStandsStillAndGoesOnWhenItsMindIsEnabledAgain) {
  Node& pet = MakePet();
  AnimalThinkBase& mind = *AnimalThinkBase::AttachThink(pet, nullptr);
  RunSeconds(20);
  AnimalThinkBase::StopThink(pet);
  AnimalThinkBase::RestartThink(pet);
  mind.SetControlled(true);
  mind.MakeAnimalTo(EActions::Stand_Idle);
  RunSeconds(1);
  EXPECT_FALSE(RunUntil([&] { return StateOf(pet) != "Idle"; }, 60));

  mind.SetControlled(false);
  // Control is given up first and the mind then switched off and on; only after both is the pet
  // expected to move on.
  mind.SetEnabled(false);
  mind.SetEnabled(true);
  EXPECT_TRUE(RunUntil([&] { return StateOf(pet) != "Idle"; }, 60));
}

TEST_F(PetMind, TheARMindWaitsToBeCalledLooksOnceAndOtherwiseStands) {
  Node& pet = MakePet();
  AnimalThinkBase::AttachThink(pet, DataOf(0), /*arMode=*/true);
  EXPECT_FALSE(RunUntil([&] { return IsDoing<AnimalMoveCommon>(pet); }, 5));
  AnimalThinkBase::AnimalCall(pet);
  RunSeconds(25);
  EXPECT_TRUE(IsDoing<AnimalAttentionLocation>(pet));
  EXPECT_LT(engine::Angle(pet.Forward(), -engine::kForward), 46);

  AnimalThinkBase::AnimalAway(pet);
  EXPECT_FALSE(RunUntil([&] { return StateOf(pet) != "Idle"; }, 60));
  EXPECT_TRUE(IsDoing<AnimalThinkStance_Stand>(pet));
}

/// Furniture whose play is over at once.
class Toy final : public AnimalInterior {
 public:
  bool IsUsable(Animal) const override { return true; }
  bool IsPlaying() const override { return _isPlaying; }
  void SetAnimalAccessor(std::shared_ptr<AnimalDataAccessor>) override {}

  // A play counts from the moment the idle move starts, not from the request, so a request that
  // never starts adds nothing to plays. The callback runs later, so it captures startNotify by
  // value.
  void StartAnimalMove(AnimalMoveManager& moves, StartNotify startNotify) override {
    moves.ChangeAnimalMove<AnimalMoveIdle>(Bind([=, this](AnimalMoveIdle&) {
      _isPlaying = true;
      ++plays;
      startNotify(this);
    }));
  }

  void SetAutomatic(engine::Action autoNotify) override {
    // The exchange lowers the flag before notifying: a second call without a new start notifies
    // nobody, and a notification that leads to the next play finds the flag already down.
    if (std::exchange(_isPlaying, false)) autoNotify();
  }

  int plays = 0;

 private:
  bool _isPlaying = false;
};

TEST_F(PetMind, FurnitureIsPlayedWithUnlessItIsBeingArrangedAndDrawingItTwiceDoesNotFreezeThePet) {
  const auto after =
      AssetBundleLoader::LoadAsset<FreeActionStance_InteriorParamSO>("freeaction", "FreeActionStance_InteriorParam");
  // The fixture's constructor loaded the parameters before this row existed. The row therefore
  // goes in first, then Init runs, the parameters are loaded again, and the mind is attached last.
  after->AddParam({"Interior", 100});
  after->Init();
  AnimalThinkBase::LoadParams({}, false);
  const Toy& toy = Node::Create("Toy").Add<Toy>();
  Node& pet = MakePet();
  AnimalThinkBase::AttachThink(pet, DataOf(0));

  pet.Get<AnimalController>()->IsArrangingInterior = true;
  Live(pet, 10);
  EXPECT_EQ(toy.plays, 0);
  pet.Get<AnimalController>()->IsArrangingInterior = false;
  Live(pet, 20);
  // At least four plays show that the toy is drawn again after a play. A pet stuck in one move
  // would already have failed Live's 75-second limit.
  EXPECT_GT(toy.plays, 3);
}

TEST_F(PetMind, TheNextBehaviourGoesOnFromThePoseOnlyWhenItSharesIt) {
  using Start = std::function<void(Node&, StanceNotify)>;
  // Each posture has its own chooser and state enum. These wrappers give all four one signature,
  // so that a case can pair any two.
  const auto stand = [](AnimalThinkStand::ThinkState state) -> Start {
    return
        [=](Node& pet, StanceNotify notify) { AnimalThinkStand::ChangeStandThinkAnimal(&pet, state, 1, 0.2f, notify); };
  };
  const auto sit = [](AnimalThinkSit::ThinkState state) -> Start {
    return [=](Node& pet, StanceNotify notify) { AnimalThinkSit::ChangeSitThinkAnimal(&pet, state, 1, 0.2f, notify); };
  };
  const auto lie = [](AnimalThinkLie::ThinkState state) -> Start {
    return [=](Node& pet, StanceNotify notify) { AnimalThinkLie::ChangeLieThinkAnimal(&pet, state, 1, 0.2f, notify); };
  };
  const auto sleep = [](AnimalThinkSleep::ThinkState state) -> Start {
    return
        [=](Node& pet, StanceNotify notify) { AnimalThinkSleep::ChangeSleepThinkAnimal(&pet, state, 1, 0.2f, notify); };
  };
  using enum AnimalThinkStand::ThinkState;
  using enum AnimalThinkSit::ThinkState;
  using enum AnimalThinkLie::ThinkState;
  // standsUp says whether the state reads "Idle" in some frame between asking for the next
  // behaviour and its end. The relation has a direction: a beg after a sit passes through "Idle",
  // a sit after a beg does not. Standing as such is not enough either, as the stand after a growl
  // expects false.
  const struct {
    const char* name;
    Start first;
    Start next;
    bool standsUp;
  } cases[] = {
      {"a scratch after a sit", sit(Sit_Idle), sit(Sit_Scratch), false},
      {"a beg after a sit", sit(Sit_Idle), sit(Sit_Beg), true},
      {"a sit after a beg", sit(Sit_Beg), sit(Sit_Idle), false},
      {"a sit after a side sit", sit(Sitside_Grooming), sit(Sit_Idle), false},
      {"a paw after a side sit", sit(Sitside_Scratch), sit(Sit_Paw), false},
      {"a yawn after a side sit", sit(Sitside_Scratch), sit(Sit_Yawn), true},
      {"a stand after a growl", stand(Anger_Threat), stand(Stand_Idle), false},
      {"a shake after a growl", stand(Anger_Shout), stand(Stand_Shake), true},
      {"lying after lying on the side", lie(Lieside_FacedUp), lie(Lie_Idle), false},
      {"lying on the side after lying", lie(Lie_Idle), lie(Lieside_Lickhand), true},
      {"a nap after a nap", sleep(AnimalThinkSleep::ThinkState::Sleep_Side),
       sleep(AnimalThinkSleep::ThinkState::Sleep_Side), true},
  };
  for (const auto& [name, first, next, standsUp] : cases) {
    Node& pet = MakePet();
    // Gives nothing if the behaviour does not end within 90 seconds, and otherwise whether the pet
    // stood up on the way. The finish report is registered from the start callback, because the
    // move does not exist before that.
    const auto runToItsEnd = [&](const Start& start) {
      const Report finished;
      start(pet, engine::Unowned([&](AnimalThinkStanceBase* move) { move->RegisterThinkFinish(finished.Sender()); }));
      bool stoodUp = false;
      const bool ended = RunUntil(
          [&] {
            stoodUp = stoodUp || StateOf(pet) == "Idle";
            return finished.HasCome();
          },
          90);
      return ended ? std::optional(stoodUp) : std::nullopt;
    };
    // Tests only that a value came back, so one holding false passes too: the first behaviour just
    // has to end and leave its pose.
    ASSERT_TRUE(runToItsEnd(first)) << name;
    EXPECT_EQ(runToItsEnd(next), std::optional(standsUp)) << name;
    engine::DestroyImmediate(pet);
  }
}

TEST_F(PetMind, APetOnItsBackWrigglesWithinReachThenLiesStraightAndShutsItsEyes) {
  Node& pet = MakePet();
  const engine::Animator& animator = *pet.Get<engine::Animator>();
  const Report finished;
  AnimalThinkSleep::ChangeSleepThinkAnimal(
      &pet, AnimalThinkSleep::ThinkState::Sleep_Facedup, 1, 0.5f,
      engine::Unowned([&](AnimalThinkStanceBase* move) { move->RegisterThinkFinish(finished.Sender()); }));
  float widest = 0;
  const bool slept = RunUntil(
      [&] {
        for (const char* sway : {"TouchBodyLR", "TouchBodyFB"}) {
          // Keeps the peak of both axes and both directions, so a sway to -0.95 counts like one to
          // 0.95.
          widest = std::max(widest, std::abs(animator.GetFloat(sway)));
        }
        return finished.HasCome();
      },
      45);
  ASSERT_TRUE(slept);
  EXPECT_GT(widest, 0.9f);
  EXPECT_LE(widest, 1);
  // Compared exactly: the sways have to arrive at 0, not merely come near it.
  for (const char* sway : {"TouchBodyLR", "TouchBodyFB", "TouchBodyUD"}) EXPECT_EQ(animator.GetFloat(sway), 0) << sway;
  EXPECT_TRUE(animator.IsInState("LieFacedUp_Sleep"));
  EXPECT_TRUE(animator.IsInState("EyeClose", animator.GetLayerIndex(PetAction::kEyeLayer)));
}

TEST_F(PetMind, ASearchSniffsEveryFewSecondsOfWalkingAndTheStopsAddToItsTime) {
  Node& pet = MakePet();
  const engine::Animator& animator = *pet.Get<engine::Animator>();
  const Report finished;
  AnimalThinkStand::ChangeStandThinkAnimal(
      &pet, AnimalThinkStand::ThinkState::MoveSearch_Standard, 3, 4,
      engine::Unowned([&](AnimalThinkStanceBase* move) { move->RegisterThinkFinish(finished.Sender()); }));
  const double start = Time::Now();
  int sniffs = 0;
  bool isSniffing = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        // exchange stores this frame's state and returns the last one, so only the frame in which
        // "Smell" begins adds one. The frames no, yes, yes, no, yes count two sniffs.
        sniffs += !std::exchange(isSniffing, animator.IsInState("Smell")) && isSniffing;
        return finished.HasCome();
      },
      60));
  // Three counts of four seconds walk for twelve, with a stop after each four; a stop lasts 2.5 to 3.5 seconds and
  // the time that it takes to brake and stand again.
  const double took = Time::Now() - start;
  EXPECT_GE(sniffs, 2);
  // With two sniffs the search must take more than 17 seconds and less than 24.5. The upper bound
  // allows 5.5 seconds for each stop, two above the longest sniff, and 1.5 once.
  EXPECT_GT(took, 12 + 2.5 * sniffs);
  EXPECT_LT(took, 12 + 5.5 * sniffs + 1.5);
}

TEST(FreeActionTables, UnknownNamesAreNeverDrawnAndAnEmptyTableFallsBack) {
  FreeActionTable_LieParamSO table;
  // Both start at 9 so that the fallback is seen to write zeros and not just to leave them alone.
  int count = 9;
  float param0 = 9;
  table.Init();
  EXPECT_EQ(table.Lottery(count, param0), AnimalThinkLie::ThinkState::Lie_Idle);
  EXPECT_EQ(count + param0, 0);

  // The small first letter makes this name unknown. If its weight counted, it would win about 50
  // draws in 51, so a hundred draws without it show that it is dropped.
  table.AddParam({.type = "lie_idle", .weight = 50});
  table.AddParam({.type = "Lieside_FacedUp", .weight = 1, .continueMin = 2, .continueMax = 4});
  table.Init();
  std::set<int> counts;
  for (int draw = 0; draw < 100; ++draw) {
    EXPECT_EQ(table.Lottery(count, param0), AnimalThinkLie::ThinkState::Lieside_FacedUp);
    counts.insert(count);
  }
  // Both ends of the range are drawn, and nothing outside it.
  EXPECT_THAT(counts, testing::ElementsAre(2, 3, 4));
}

TEST(RoomEdge, WaypointsLeadAroundTheRoomInEitherSense) {
  // Reversed, the corners follow in the order (+x, +z), (-x, +z), (-x, -z), (+x, -z); otherwise
  // they run the other way. From a side the next corner is the goal, while the last two cases
  // start inside the room and lead out to an edge first. The tolerance below is wide, and height
  // is not compared.
  const struct {
    Vec3 from;
    bool reverse;
    Vec3 to;
  } cases[] = {{{1.5f, 0, 2.5f}, true, {-1.4f, 0, 2.2f}},   {{1.5f, 0, 2.5f}, false, {1.4f, 0, -2.2f}},
               {{-1.5f, 0, -2.5f}, true, {1.4f, 0, -2.2f}}, {{-1.5f, 0, 0}, true, {-1.4f, 0, -2.2f}},
               {{0, 0, -2.5f}, false, {-1.4f, 0, -2.2f}},   {{0, 0, 0}, true, {1.4f, 0, 0}},
               {{0, 0, 1.4f}, true, {0, 0, 2.2f}}};
  for (auto [from, reverse, to] : cases) {
    const Vec3 miss = glm::abs(AnimalThinkStand::GetRoomEdgePosition(from, reverse, false) - to);
    EXPECT_TRUE(miss.x <= 0.4f && miss.z <= 0.6f) << from.x << "," << from.z;
  }
}

}  // namespace
}  // namespace game
