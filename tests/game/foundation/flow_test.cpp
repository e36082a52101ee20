/*
 * Exercises the parts that steer the game's flow: state machines, event listeners, the back key's
 * handlers and the waits of routines. State machines and listeners write letters into one shared
 * trace, so a single string shows both what ran and in which order. The waits run as routines on a
 * waiting behaviour, and the tests look at when they end. Callbacks are bound to an object, and
 * what happens once that object is gone is part of what is checked.
 */
#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/scene/template.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/flow/fsm.h"
#include "game/foundation/flow/report.h"
#include "game/foundation/flow/until_or_seconds.h"
#include "game/foundation/flow/waiting_behaviour.h"
#include "playtest/player.h"
#include "support/allocations.h"
#include "support/frames.h"
#include "support/interface.h"

namespace game {
namespace {

std::string trace;

// Returns the letters since the last take and leaves the trace empty for the next step.
std::string TakeTrace() { return std::exchange(trace, {}); }

enum class DoorStates { Shut, Open, Jammed };

// Each state writes its own letter on every step; the common hooks write < on entering a state and
// > on leaving it.
class DoorFSM final : public FSM<DoorStates> {
 public:
  DoorFSM() { FSM_BIND_STATES(Shut, Open, Jammed); }

  engine::Action onLeavingShut;

 private:
  void InitCommon() { trace += '<'; }
  void FinCommon() { trace += '>'; }
  // Asks for the next state on entry, yet Shut still gets its one step before the change is made.
  void InitShut() { SetNextState(States::Open); }
  void ExecShut() { trace += 's'; }
  void FinShut() { onLeavingShut(); }
  void ExecOpen() { trace += 'o'; }
  void ExecJammed() { trace += 'j'; }
};

TEST(FSM, MakesOneTransitionAStepAndLetsFinRedirectOrDestroyIt) {
  DoorFSM door;
  door.onLeavingShut = door.Bind([&] { door.SetNextState(DoorStates::Jammed); });
  // Step one enters Shut and runs it. In step two FinShut turns the way from Open to Jammed, so no
  // o is ever written, and Jammed runs in that same step.
  for (const char* expected : {"<s", "><j", "j"}) {
    door.Update();
    EXPECT_EQ(TakeTrace(), expected);
  }
  // Entry counts as time 0, and the one step since adds one frame's time.
  EXPECT_EQ(door.StateTime(), engine::Time::Delta());

  auto doomed = std::make_unique<DoorFSM>();
  doomed->onLeavingShut = engine::Unowned([&] { doomed.reset(); });
  doomed->Update();
  // FinShut destroys the machine from inside its own step. The > was written before that, and
  // nothing of the next state may follow.
  doomed->Update();
  EXPECT_EQ(TakeTrace(), "<s>");
}

enum class GappedStates { First, Third = 2 };

struct GappedFSM : FSM<GappedStates> {
  GappedFSM() { FSM_BIND_STATES(First, Third); }
  void ExecFirst() {}
  void ExecThird() {}
};

TEST(FSM, RefusesGapsInItsStates) { EXPECT_DEATH(GappedFSM(), "Enum GappedStates is Not a serial number."); }

// A listener whose bound callbacks stop being called once it is destroyed.
struct Ear : engine::Object {
  explicit Ear(char letter) : name(letter) {}
  void Hear() { trace += name; }
  void HearText(const std::string& text) { trace += text; }
  void HearAnswer(bool yes) { trace += yes ? 'y' : 'n'; }

  char name;
};

TEST(EventNotifier, CallsLastingListenersNewestFirstThenOneShotsAndSkipsTheRemovedAndTheDead) {
  constexpr Event kEvent = Event::UI_DispPopUpDialog;
  Ear a('a'), b('b'), removed('r');
  auto dead = std::make_unique<Ear>('d');
  // The ear called removed is added twice, and one RemoveListener has to take out both.
  for (Ear* ear : {&a, &removed, &removed, dead.get(), &b}) EventNotifier::AddListener(kEvent, ear->Bind(&Ear::Hear));
  // Added last and so called first: it removes the r listeners before the same notification
  // reaches them.
  EventNotifier::AddListener(kEvent, a.Bind([&](const EventArg&) { EventNotifier::RemoveListener(kEvent, &removed); }));
  EventNotifier::AddOneListener(kEvent, dead->Bind(&Ear::Hear));
  // Adds another one-shot while it is being called, which waits for the next notification. So the
  // first ends in 1, the second in 2, and the third has no one-shot left.
  EventNotifier::AddOneListener(kEvent, a.Bind([&](const std::string& text) {
    trace += text;
    EventNotifier::AddOneListener(kEvent, a.Bind(&Ear::HearText));
  }));
  dead.reset();

  for (const char* text : {"1", "2", "3"}) EventNotifier::Notify(kEvent, text);
  EXPECT_EQ(trace, "ba1ba2ba");
}

TEST(Flow, AStepAndANotificationAllocateNothing) {
  DoorFSM door;
  Ear ear('e');
  EventNotifier::AddListener(Event::UI_OnOutYesNoDialog, ear.Bind(&Ear::HearAnswer));
  door.Update();

  const size_t before = support::AllocationCount();
  door.Update();
  door.Update();
  EventNotifier::Notify(Event::UI_OnOutYesNoDialog, true);
  EXPECT_EQ(support::AllocationCount(), before);
  EXPECT_EQ(trace, "<s><ooy");
}

TEST(AndroidBackKey, APressRunsEveryHandlerThatItBeganWithWhoseOwnerLives) {
  AndroidBackKey::Init();
  Ear a('a'), b('b');
  AndroidBackKey::Add(a.Bind([&] { AndroidBackKey::Remove(b.Bind(&Ear::Hear)); }));
  // Adding a again moves it behind b. The first press gives ba, as b still runs in the press that
  // removes it, and the second gives a alone.
  for (Ear* ear : {&a, &b, &a}) AndroidBackKey::Add(ear->Bind(&Ear::Hear));
  auto doomed = std::make_unique<Ear>('d');
  // Runs before doomed's own handler, so that one finds its owner gone and is skipped.
  AndroidBackKey::Add(a.Bind([&] { doomed.reset(); }));
  AndroidBackKey::Add(doomed->Bind(&Ear::Hear));
  playtest::Player player;
  player.Back();
  player.Back();
  EXPECT_EQ(trace, "baa");
}

/// One group with the shared fade, and a routine that notes the frame in which each of its waits ends.
class FadeWaits : public testing::Test {
 protected:
  FadeWaits() {
    fade = stage.Show("kit", "FadeGroup").Get<engine::Animator>();
    waiter = engine::Node::Create("waiter").Add<WaitingBehaviour>();
  }

  template <class Wait>
  engine::Routine Note(Wait wait, std::string label) {
    // The frame is noted after the wait has ended, so the order in heard is the order of ending.
    co_await wait;
    heard.push_back({label, engine::Time::Frame()});
  }

  support::InterfaceStage stage;
  engine::Ref<engine::Animator> fade;
  engine::Ref<WaitingBehaviour> waiter;
  std::vector<std::pair<std::string, std::int64_t>> heard;
};

TEST_F(FadeWaits, EachEndsAtItsOwnRestOfTheFade) {
  AnimationUtil::ChangeFadeAnim(fade, FadeAnimStates::FadeIn);
  const std::int64_t start = engine::Time::Frame();
  waiter->StartRoutine(Note(WaitForFadedIn(fade), "in"));
  // Waits while the group rests shown. The fade-in is just starting, so there is nothing to wait
  // for and it ends at once.
  waiter->StartRoutine(Note(WaitWhileFadedIn(fade), "not yet in"));
  ASSERT_TRUE(support::RunUntil([&] { return heard.size() == 2; }, 2));
  EXPECT_EQ(heard[0].first, "not yet in");
  EXPECT_LE(heard[0].second, start + 1);
  EXPECT_EQ(heard[1].first, "in");
  EXPECT_GT(heard[1].second, start + 5) << "the fade-in takes a fifth of a second";
  EXPECT_TRUE(IsFadedIn(fade));
  EXPECT_FALSE(IsFadedOut(fade));

  heard.clear();
  support::RunFrames(3);
  waiter->StartRoutine(Note(WaitWhileFadedIn(fade), "leaving"));
  waiter->StartRoutine(Note(WaitForFadedOut(fade), "out"));
  support::RunFrames(3);
  EXPECT_TRUE(heard.empty()) << "both wait while it rests shown";
  AnimationUtil::ChangeFadeAnim(fade, FadeAnimStates::FadeOut);
  const std::int64_t fadeOut = engine::Time::Frame();
  ASSERT_TRUE(support::RunUntil([&] { return heard.size() == 2; }, 2));
  EXPECT_EQ(heard[0].first, "leaving");
  EXPECT_LE(heard[0].second, fadeOut + 2) << "the animator takes up the trigger in the next frame";
  EXPECT_EQ(heard[1].first, "out");
  EXPECT_GT(heard[1].second, fadeOut + 5);
  EXPECT_TRUE(IsFadedOut(fade));
  EXPECT_FALSE(IsFadedIn(fade));
}

TEST_F(FadeWaits, AFreshFadeInReplaysFromHiddenAlsoWhenTheGroupRestsShown) {
  FadeInAfresh(fade);
  ASSERT_TRUE(support::RunUntil([&] { return IsFadedIn(fade); }, 2));
  support::RunFrames(3);

  FadeInAfresh(fade);
  const std::int64_t again = engine::Time::Frame();
  ASSERT_TRUE(support::RunUntil([&] { return !IsFadedIn(fade); }, 1)) << "a fade-in alone leaves it at rest";
  ASSERT_TRUE(support::RunUntil([&] { return IsFadedIn(fade); }, 2));
  EXPECT_GT(engine::Time::Frame(), again + 5) << "the whole fade-in plays again";
}

TEST_F(FadeWaits, AWaitOnAGroupThatIsGoneEndsAndItsActionDoesNotRun) {
  waiter->StartRoutine(Note(WaitForFadedOut(fade), "routine"));
  // The routine goes on when its group is gone, but an action that was to follow the animation
  // must not run.
  waiter->WaitForDesignatedAnim(fade, 0, AnimationUtil::kFadedOut, [] { FAIL(); });
  engine::Destroy(fade->GetNode());
  support::RunFrames(2);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, "routine");
  EXPECT_FALSE(IsFadedIn(fade));
  EXPECT_TRUE(IsFadedOut(fade));
}

/// Makes the wait, lets `awaitAfter` seconds pass, then awaits it, and notes the time at which it ended.
engine::Routine AwaitPatiently(float patience, const bool& answered, float awaitAfter, double& endedAt) {
  // Its patience starts here, before the pause. The condition reads the caller's flag by
  // reference, so the flag has to outlive the routine.
  UntilOrSeconds answer(patience, [&answered] { return answered; });
  co_await engine::Seconds(awaitAfter);
  co_await answer;
  endedAt = engine::Time::Now();
}

TEST(UntilOrSeconds, EndsWithItsConditionOrWhenThePatienceFromItsMakingRunsOut) {
  WaitingBehaviour& waiter = engine::Node::Create("waiter").Add<WaitingBehaviour>();
  bool answered = false, never = false;
  double answeredEnd = -1, unansweredEnd = -1;
  const double start = engine::Time::Now();
  waiter.StartRoutine(AwaitPatiently(2, answered, 0.1f, answeredEnd));
  // Made at 0 and awaited at 0.5, it ends at 1 and not at 1.5.
  waiter.StartRoutine(AwaitPatiently(1, never, 0.5f, unansweredEnd));
  support::RunSeconds(0.3f);
  answered = true;
  support::RunSeconds(2);
  EXPECT_NEAR(answeredEnd - start, 0.3, 0.05);
  EXPECT_NEAR(unansweredEnd - start, 1, 0.05) << "the patience begins where the wait is made, not where it is awaited";
}

// Takes a copy of the report, which still hears what is sent through the original's sender.
engine::Routine AwaitReport(Report report, bool& over) {
  co_await report;
  over = true;
}

TEST(Report, ComesThroughACallbackOfAnyParametersAndOutlivesTheRoutineThatWaits) {
  WaitingBehaviour& waiter = engine::Node::Create("waiter").Add<WaitingBehaviour>();
  const Report thrown, gone;
  bool over = false, goneOver = false;
  waiter.StartRoutine(AwaitReport(thrown, over));
  support::RunSeconds(0.1f);
  EXPECT_FALSE(over);
  // A sender fits a callback with parameters and ignores their values, so the false here still
  // counts as a report.
  const engine::Callback<void(int, bool)> onThrown = thrown.Sender();
  onThrown(3, false);
  support::RunSeconds(0.1f);
  EXPECT_TRUE(over);

  const engine::Action late = gone.Sender();
  waiter.StartRoutine(AwaitReport(gone, goneOver));
  engine::Destroy(waiter.GetNode());
  support::RunSeconds(0.1f);
  late();
  EXPECT_TRUE(gone.HasCome()) << "a report that comes after its routine has gone is still taken";
  EXPECT_FALSE(goneOver);
}

TEST(Report, SentIfTrueComesOnlyWithTrue) {
  const Report broke;
  const engine::Callback<void(bool)> onBroke = broke.SenderIfTrue();
  onBroke(false);
  EXPECT_FALSE(broke.HasCome());
  onBroke(true);
  onBroke(false);
  EXPECT_TRUE(broke.HasCome()) << "a later false does not take a report back";
}

}  // namespace
}  // namespace game
