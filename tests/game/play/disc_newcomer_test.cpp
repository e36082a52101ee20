#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/play/competition_stage.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

constexpr int kSeeds = 20;      ///< Competitions, each from a seed of its own.
constexpr double kHold = 2;     ///< Seconds that a newcomer holds each throw.
constexpr double kTap = 0.05;   ///< Seconds of a tap.
constexpr double kGiveUp = 12;  ///< Seconds after a throw at which the player throws again, whatever came back.

/// Mochi after five days of care, her owner new to the competition: each throw held about two seconds, whatever the
/// dog is doing, and the disc taken back as soon as it is offered.
class DiscNewcomer : public CompetitionStage {
 protected:
  DiscNewcomer() : CompetitionStage(/*days=*/5, /*gameClass=*/0) {}

  /// The three dogs' points in the Beginner Cup, the player's first.
  std::array<int, 3> Compete() {
    OpenRound(0);
    const double start = engine::Time::Now();
    // Throws, waits for the dog to bring the disc, takes it and throws again; a disc that never comes back to be
    // taken (out of the field, or left lying) is back in the hand by the time the player gives up waiting.
    double thrownAt = -kGiveUp;
    bool inHand = true;
    while (!_player.Sees("@DiscGame_TimeUp") && engine::Time::Now() - start < 400) {
      if (_player.Sees("/Receiving/TakeDisc")) {
        TapIfThere("/Receiving/TakeDisc", kTap);
        inHand = true;
      } else if ((inHand || engine::Time::Now() - thrownAt > kGiveUp) && _player.Sees("/ThrowArea")) {
        TapIfThere("/ThrowArea", kHold);
        thrownAt = engine::Time::Now();
        inHand = false;
      }
      _player.Wait(0.1);
    }
    return FinishRound();
  }
};

// A newcomer who keeps throwing wins the Beginner Cup on a young dog most times: the dog runs for long throws and
// catches enough of them to outscore rivals of its own class.
TEST_F(DiscNewcomer, APlainThrowerWinsTheBeginnerCupMostTimes) {
  if (!std::getenv("TRELLOWIN_LONG_TESTS")) GTEST_SKIP() << "a long test, which ctest runs with the month of play";
  // A laptop's rate may be asked for, to see that a newcomer fares the same there.
  const char* rate = std::getenv("TRELLOWIN_COMPETITION_FPS");
  if (rate) _player.SetFrameRate(std::atoi(rate));
  SceneManagement::LoadRoomScene({});
  ReadTheNotices();
  int wins = 0;
  std::printf("At %s frames a second, Mochi's disc level %d:", rate ? rate : "60", Mochi().discLv);
  for (int round = 0; round < kSeeds; ++round) {
    engine::Random::Seed(100 + round);
    const std::array<int, 3> points = Compete();
    ASSERT_FALSE(HasFatalFailure());
    const int place = 1 + (points[1] > points[0]) + (points[2] > points[0]);
    wins += place == 1;
    std::printf(" %d-%d-%d (%d)", points[0], points[1], points[2], place);
  }
  std::printf("; won %d of %d\n", wins, kSeeds);
  EXPECT_GT(wins * 2, kSeeds) << "a newcomer who keeps throwing wins most Beginner Cups";
}

}  // namespace
}  // namespace game
