#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/play/competition_stage.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

constexpr int kRounds = 10;    ///< Competitions of each class.
constexpr double kTap = 0.05;  ///< Seconds of a tap.

/// Mochi after a month of care, her owner a good player: each throw held to its longest, each disc taken back at once.
class DiscBalance : public CompetitionStage {
 protected:
  /// The three dogs' points, the player's first.
  std::array<int, 3> Compete(int gameClass) {
    OpenRound(gameClass);
    const double start = engine::Time::Now();
    while (!_player.Sees("@DiscGame_TimeUp") && engine::Time::Now() - start < 400) {
      TapIfThere("/ThrowArea", 2.1);
      TapIfThere("/Receiving/TakeDisc", kTap);
      _player.Wait(0.5);
    }
    return FinishRound();
  }
};

// A good player wins most competitions of every class, and in the higher classes the rivals make a contest of it.
TEST_P(DiscBalance, AGoodPlayerWinsMostOfTheTimeAgainstRivalsWhoKeepUp) {
  if (!std::getenv("TRELLOWIN_LONG_TESTS")) GTEST_SKIP() << "a long test, which ctest runs with the month of play";
  const int gameClass = GetParam();
  engine::Random::Seed(31 + gameClass);
  SceneManagement::LoadRoomScene({});
  ReadTheNotices();
  int wins = 0, player = 0, best = 0;
  std::printf("class %d, Mochi's disc level %d:", gameClass, Mochi().discLv);
  for (int round = 0; round < kRounds; ++round) {
    const std::array<int, 3> points = Compete(gameClass);
    ASSERT_FALSE(HasFatalFailure());
    const int rival = std::max(points[1], points[2]);
    wins += points[0] >= rival;
    player += points[0];
    best += rival;
    std::printf(" %d-%d-%d", points[0], points[1], points[2]);
  }
  std::printf("; won %d of %d, points %d against the better rival's %d\n", wins, kRounds, player / kRounds,
              best / kRounds);
  EXPECT_GT(wins, kRounds / 2) << "a good player wins most of the time";
  // From the Pro class on, the better rival makes a contest of it.
  if (gameClass >= 3) {
    EXPECT_GE(best * 10, player * 8);
  }
}

INSTANTIATE_TEST_SUITE_P(Discs, DiscBalance, testing::Range(0, 5));

}  // namespace
}  // namespace game
