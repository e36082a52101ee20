#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/play/competition_stage.h"
#include "playtest/screen_reader.h"
#include "support/command.h"

namespace game {
namespace {

constexpr const char* kRateVariable = "TRELLOWIN_COMPETITION_FPS";
/// Every rate of the test has a frame at each fifth of a second of game time, and the player acts only then: the
/// world takes the same touches at the same steps, whatever the rate.
constexpr double kBeat = 0.2;
/// Seconds that the throws are held by turns: short of the full draw, where each step of the hold lengthens the throw,
/// and past it.
constexpr double kHolds[] = {1.2, 2.2};

/// Mochi after a month of care, her owner throwing by turns short and long, each disc taken back at once.
class DiscFrameRates : public CompetitionStage {
 protected:
  /// A finger down on what the player sees, for that long, and up; then a beat's rest.
  bool Touch(const playtest::Target& target, double seconds) {
    const std::vector<playtest::Sighting> seen = playtest::Find(target);
    if (seen.empty() || !seen.front().isReachable) return false;
    engine::Input::PostTouch(0, engine::TouchPhase::Began, seen.front().point);
    _player.Wait(seconds);
    engine::Input::PostTouch(0, engine::TouchPhase::Ended, seen.front().point);
    _player.Wait(kBeat);
    return true;
  }

  void TouchWhenThere(const playtest::Target& target, double patience = 60) {
    for (double waited = 0; !Touch(target, kBeat); waited += kBeat) {
      ASSERT_LT(waited, patience) << target.Describe() << " never came";
      _player.Wait(kBeat);
    }
  }

  /// How far the card says that the last catch flew.
  static std::string Distance() {
    const auto node = engine::Scenes::Find("Distance/Value");
    const auto text = node ? node->Get<engine::Text>() : nullptr;
    return text ? text->GetText() : "?";
  }

  /// The points on Mochi's card and the distance shown as each disc came back, and every dog's points at the end, as
  /// one line.
  std::string Compete() {
    for (int second = 0; second < 60 && !_player.Sees("@MainMenu_Top1"); ++second) {
      for (const char* answer : {"@Dialog_OK", "@Reward_No", "@Tutorial_Next", "@Tutorial_Close", "/Onward"}) {
        Touch(answer, kBeat);
      }
      _player.Wait(1);
    }
    TouchWhenThere("@MainMenu_Top1");
    _player.Wait(0.6);
    TouchWhenThere("/Class0");
    _player.Wait(0.6);
    Touch("@Window_Decide", kBeat);
    TouchWhenThere("@Reward_Yes");
    TouchWhenThere("/Skip");
    std::string seen;
    const double start = engine::Time::Now();
    for (int thrown = 0; !_player.Sees("@DiscGame_TimeUp") && engine::Time::Now() - start < 400;) {
      if (Touch("/ThrowArea", kHolds[thrown % std::size(kHolds)])) ++thrown;
      if (Touch("/Receiving/TakeDisc", kBeat)) seen += engine::Format("{0}/{1} ", Score(0), Distance());
      _player.Wait(0.6);
    }
    for (double waited = 0; waited < 60 && !_player.Sees("/GoHome"); waited += kBeat) _player.Wait(kBeat);
    return seen + engine::Format("| {0}-{1}-{2}", Score(0), Score(1), Score(2));
  }
};

// Played in a game of its own at the rate that the test below asks for, so that each rate starts from the same world.
TEST_P(DiscFrameRates, OneCompetitionAtTheRateThatItIsGiven) {
  const char* rate = std::getenv(kRateVariable);
  if (!rate) GTEST_SKIP() << "played by the test of the same throws at every rate";
  _player.SetFrameRate(std::atoi(rate));
  engine::Random::Seed(17);
  SceneManagement::LoadRoomScene({});
  const std::string seen = Compete();
  std::printf("competition: %s\n", seen.c_str());
}

/// What the competition at that rate showed, from a game of its own.
std::string CompetitionAt(int rate) {
  const std::string command = engine::Format(
      "{0}={1} LP_NUM_THREADS=2 '{2}/tests' --gtest_filter='Beginner/DiscFrameRates.OneCompetition*' 2>&1",
      kRateVariable, rate, engine::files::ProgramFolder());
  const support::Ran ran = support::RunCommand(command);
  EXPECT_EQ(ran.status, 0) << ran.output;
  std::smatch line;
  return std::regex_search(ran.output, line, std::regex("competition: (.*)")) ? line[1].str() : ran.output;
}

// The same seed and the same throws at 60, 30, 25 and 20 frames a second: the same catches, each as far, and the same
// points on every card.
TEST_P(DiscFrameRates, TheSameThrowsCatchTheSameAtAnyFrameRate) {
  if (std::getenv(kRateVariable)) GTEST_SKIP() << "only the competition itself plays in a game of a given rate";
  const std::string atSixty = CompetitionAt(60);
  std::printf("at 60: %s\n", atSixty.c_str());
  EXPECT_TRUE(std::regex_search(atSixty, std::regex(R"(^(\d+/\d+\.\d\dm ){5,}\| [1-9]\d*-\d+-\d+$)")))
      << "Mochi brings the disc back throw after throw, and catches: " << atSixty;
  EXPECT_TRUE(std::regex_search(atSixty, std::regex(R"((^| )\d+/[1-9]\d*\.\d\dm )")))
      << "a catch shows how far it flew: " << atSixty;
  for (const int rate : {30, 25, 20}) EXPECT_EQ(CompetitionAt(rate), atSixty) << "at " << rate;
}

INSTANTIATE_TEST_SUITE_P(Beginner, DiscFrameRates, testing::Values(0));

}  // namespace
}  // namespace game
