/*
 * Follows coroutines hosted by a component through starting, waiting, stopping and joining. The
 * actor's routines write a character at each stage into its trace, so one string shows both what
 * ran and in which order. A routine runs up to its first wait within StartRoutine, and goes on as
 * frames are run.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "support/frames.h"

namespace engine {
namespace {

using support::RunFrames;

struct Actor : Component {
  Routine Spell(std::string letters) {
    for (const char letter : letters) {
      trace += letter;
      co_await NextFrame();
    }
  }

  Routine Around(Routine inner) {
    trace += '(';
    co_await inner;
    trace += ')';
  }

  Routine Call(std::function<void()> first) {
    first();
    trace += 'x';
    co_await NextFrame();
    trace += '!';
  }

  Routine Hurry() {
    // These three waits are over before they begin, so the dot is written within the call that
    // starts the routine.
    co_await Until([] { return true; });
    co_await Frames(0);
    co_await Spell("");
    trace += '.';
  }

  void Update() override { onUpdate(); }

  std::string trace;
  Routine handle;
  Action onUpdate;
};

Actor& NewActor() { return Node::Create("Actor").Add<Actor>(); }

/// Its parameters could initialise the fields of a routine's state, one by one.
Routine Tally(int times, int& tally, float secondsApart) {
  for (int i = 0; i < times; ++i) {
    ++tally;
    co_await Seconds(secondsApart);
  }
}

TEST(Routine, RunsAtOnceThenInStartOrderOnceAFrame) {
  Actor& actor = NewActor();
  actor.StartRoutine(actor.Hurry());
  actor.StartRoutine(actor.Around(actor.Spell("ab")));
  actor.onUpdate = actor.Bind([&] {
    actor.onUpdate = {};
    actor.StartRoutine(actor.Spell("123"));
  });
  EXPECT_EQ(actor.trace, ".(a");
  RunFrames(1);
  // The 1 comes from Update, which precedes the routines' turn, and the routine started there is
  // not resumed in the same frame. In the next, the bracket closes before 2 is written, for that
  // routine started earlier.
  EXPECT_EQ(actor.trace, ".(a1b");
  RunFrames(1);
  EXPECT_EQ(actor.trace, ".(a1b)2");
}

TEST(Routine, RunsWhateverItsParameters) {
  int tally = 0;
  NewActor().StartRoutine(Tally(2, tally, 0.1f));
  support::RunSeconds(0.5f);
  EXPECT_EQ(tally, 2);
}

TEST(Routine, StoppingTakesWhatItAwaitsAndStartingAgainContinues) {
  Actor& actor = NewActor();
  actor.handle = actor.Around(actor.Spell("abc"));
  actor.StartRoutine(actor.handle);
  actor.StartRoutine(actor.Spell("12"));
  // Stops the inner spell too, at its wait after a. Started again, the pair goes on with b, not
  // from the beginning.
  actor.handle.Stop();
  RunFrames(3);
  EXPECT_EQ(actor.trace, "(a12");
  actor.StartRoutine(actor.handle);
  RunFrames(3);
  EXPECT_EQ(actor.trace, "(a12bc)");
  EXPECT_TRUE(actor.handle.IsDone());
}

TEST(Routine, MayStopAndDropItsParentOrDestroyItsHostAndRunsOnToItsNextWait) {
  const std::function<void(Actor&)> deeds[] = {
      [](Actor& actor) { std::exchange(actor.handle, {}).Stop(); },
      [](Actor& actor) { actor.GetNode().SetActive(false); },
      [](Actor& actor) { actor.StopAllRoutines(); },
  };
  // Each deed runs inside the routine that it stops: x is still written on the way to the next
  // wait, but nothing after it.
  for (const auto& deed : deeds) {
    Actor& actor = NewActor();
    actor.handle = actor.Around(actor.Call([&] { deed(actor); }));
    actor.StartRoutine(actor.handle);
    RunFrames(3);
    EXPECT_EQ(actor.trace, "(x");
  }

  Actor& doomed = NewActor();
  doomed.StartRoutine(doomed.Call([&] { DestroyImmediate(doomed.GetNode()); }));
  EXPECT_EQ(doomed.trace, "x");
  RunFrames(3);
}

TEST(Routine, OutlivesDisablingAndCanBeJoined) {
  Actor& actor = NewActor();
  actor.handle = actor.Spell("ab");
  actor.StartRoutine(actor.handle);
  const Routine joiner = actor.Around(actor.handle);
  actor.StartRoutine(joiner);
  actor.SetEnabled(false);
  // The spell was started on its own, so it runs on without the one that waits for it. By the time
  // joiner starts again the spell has ended, and the bracket closes at once, without another
  // frame.
  joiner.Stop();
  RunFrames(3);
  actor.StartRoutine(joiner);
  EXPECT_EQ(actor.trace, "a(b)");
}

}  // namespace
}  // namespace engine
