#include "game/care/voice/training_stage.h"

namespace game {
namespace {

using Training = TrainingStage;

TEST_F(Training, LeavingPutsThePetBackToIdleBeforeTheRoomHearsAndGivesItsMindBackAfter) {
  Adopt();
  Open();
  EXPECT_EQ(_events, std::vector<std::string>{"loaded"});
  EXPECT_EQ(MoveNow(), "tricks");
  EXPECT_FALSE(_pet->Get<AnimalThinkBase>()) << "The mind is away while the screen shows";

  _player.Tap("@Window_Back");
  ASSERT_TRUE(support::RunUntil([&] { return _events.size() == 2; }, 10));
  EXPECT_EQ(_events.back(), "idle at the finish");
  support::RunFrames(2);
  EXPECT_FALSE(_screen);
  EXPECT_TRUE(_pet->Get<AnimalThinkBase>());
}

}  // namespace
}  // namespace game
