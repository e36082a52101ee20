#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/care/voice/analysis/voice_analizer.h"

namespace game {
namespace {

TEST(VoiceDecision, HighScoresWinAtOnceAndMiddlingOnesByLottery) {
  const CVoiceAnalizer& analizer = engine::Node::Create("Analyser").Add<CVoiceAnalizer>();
  struct Case {
    float score;
    float draw;
    EActions expected;
  };
  const Case cases[] = {
      {0.3f, 1.0f, EActions::Sit_Paw},        // At the threshold the trick is taken whatever the draw.
      {0.15f, 0.29f, EActions::Sit_Paw},      // At the least score the chance is 0.3.
      {0.15f, 0.3f, EActions::Stand_Idle},    //
      {0.2999f, 0.49f, EActions::Sit_Paw},    // Just below the threshold the chance is nearly 0.5.
      {0.1499f, 0.0f, EActions::Stand_Idle},  // Below the least score the walk ends.
  };
  for (const Case& c : cases) {
    EXPECT_EQ(analizer.Decide({{EActions::Sit_Paw, c.score}}, [&] { return c.draw; }), c.expected) << c.score;
  }
  // A lost lottery goes on to the next entry; standing idle is never a command, even when it wins.
  EXPECT_EQ(analizer.Decide({{EActions::Sit_Paw, 0.2f}, {EActions::Sit_Beg, 0.16f}},
                            [n = 0]() mutable { return n++ == 0 ? 0.99f : 0.0f; }),
            EActions::Sit_Beg);
  EXPECT_EQ(analizer.Decide({{EActions::Stand_Idle, 0.9f}}, [] { return 0.0f; }), EActions::Stand_Idle);
  EXPECT_EQ(analizer.Decide({}, [] { return 0.0f; }), EActions::Stand_Idle);
}

}  // namespace
}  // namespace game
