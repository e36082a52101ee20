#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/platform/files.h"
#include "support/baked_content.h"

namespace {

namespace files = engine::files;

/// A script played by the real game at a frame rate, in a data folder of its own; what it noted, by line.
class FrameRates : public testing::Test {
 protected:
  /// `options` go to playtest.
  std::FILE* Start(int rate, int seed, double beat, const std::string& options = "") const {
    const std::string command = engine::Format(
        "XDG_STATE_HOME='{0}/state' '{1}/playtest' --seed {3} --height 640 --fps {2} --beat {4} --data-dir "
        "'{0}/{2}_{3}' "
        "--shots '{0}/shots_{2}_{3}' {5} '{0}/journey.play' 2>&1",
        _data.Folder(), files::ProgramFolder(), rate, seed, beat, options);
    return popen(command.c_str(), "r");
  }

  engine::Bytes Save(int rate, int seed) const {
    auto bytes = files::Read(engine::Format("{0}/{1}_{2}/SaveData/0.save", _data.Folder(), rate, seed));
    return bytes ? std::move(*bytes) : engine::Bytes{};
  }

  /// The numbers that the script's `note`s read, by the line of the note.
  static std::map<std::string, long long> Finish(std::FILE* game) {
    std::string output;
    for (int letter; (letter = std::fgetc(game)) != EOF;) output += static_cast<char>(letter);
    EXPECT_EQ(pclose(game), 0) << output;
    std::map<std::string, long long> noted;
    const std::regex note(R"(:(\d+): note .* shows (-?\d+))");
    for (std::sregex_iterator line(output.begin(), output.end(), note), end; line != end; ++line) {
      noted[(*line)[1]] = std::stoll((*line)[2]);
    }
    return noted;
  }

  void Write(const std::string& script) const {
    ASSERT_TRUE(files::Write(_data.Folder() + "/journey.play", engine::AsBytes(script)));
  }

  const support::TemporaryData _data;
  const std::string _journeys = files::ProgramFolder() + "/../../../tests/journeys";
};

// A week of the same care, played at 60 frames a second and at a laptop's 25, the player acting on the fifths of a
// second that both rates draw: the same friendship level, the same points, and the same save to the byte.
TEST_F(FrameRates, AWeekOfCareEarnsTheSameAtALaptopsRate) {
  Write(
      engine::Format("include {0}/first_day.play\n"
                     "repeat 6\n  include {0}/steps/care_day.play\nend\n"
                     "note /Level\n"
                     "tap @MainMenu_Top2\ninclude {0}/steps/enter_shop.play\n"
                     "note /Wallet/Points/Amount\n",
                     _journeys));
  std::FILE* atSixty = Start(60, 3, 0.2);
  std::FILE* atTwentyFive = Start(25, 3, 0.2);
  const std::map<std::string, long long> sixty = Finish(atSixty);
  const std::map<std::string, long long> twentyFive = Finish(atTwentyFive);
  ASSERT_EQ(sixty.size(), 2u);
  std::printf("A week of care: level %lld and %lld points at 60, level %lld and %lld points at 25\n", sixty.at("5"),
              sixty.at("8"), twentyFive.at("5"), twentyFive.at("8"));
  EXPECT_GE(sixty.at("5"), 5) << "a week of care raises the friendship level";
  EXPECT_EQ(twentyFive, sixty);
  const engine::Bytes save = Save(60, 3);
  EXPECT_FALSE(save.empty());
  EXPECT_TRUE(Save(25, 3) == save) << "the saves differ";
}

// From the home of a dog whose competition is open: a meal, a ball and a disc bought, throws in toy play and in disc
// free play with each toy brought back, a round of the competition and a walk steered by the keys, all with taps and
// holds, played on the tenths of a second at 60, 30 and 20 frames a second. The toys fly, the dog runs, catches,
// fetches and walks the same way, step for step, at every rate: the three saves are the same to the byte.
TEST_F(FrameRates, ThrowsFetchesAndAWalkGoTheSameWayAtEveryRate) {
  const std::string home = _data.Folder() + "/home";
  const std::string write = engine::Format(
      "JOURNEY_HOME='{0}' '{1}/tests' --gtest_filter=JourneyHomes.ADogsHomeHasTheCompetitionOpen > /dev/null 2>&1",
      home, files::ProgramFolder());
  ASSERT_EQ(std::system(write.c_str()), 0);
  Write(engine::Format(
      "include {0}/steps/title.play\ninclude {0}/steps/water_and_meal.play\n"
      "include {0}/steps/stock_toys.play\ninclude {0}/steps/toy_session.play\n"
      "include {0}/steps/disc_session.play\n"
      "include {0}/steps/enter_competition.play\ntap /Skip\nwait 1\n"
      "while @Button_Minus_HowToPlay 10\n  tap /UITutorial/Window/Dialog/Body/Buttons/Next\n  wait 1\nend\n"
      "include {0}/steps/competition_round.play\n"
      "until /GoHome 60\ntap /GoHome\ninclude {0}/steps/notices.play\n"
      "include {0}/steps/walk_session.play\n",
      _journeys));
  std::vector<std::FILE*> games;
  for (const int rate : {60, 30, 20}) {
    const std::string folder = engine::Format("{0}/{1}_1", _data.Folder(), rate);
    ASSERT_EQ(std::system(engine::Format("cp -r '{0}' '{1}'", home, folder).c_str()), 0);
    games.push_back(Start(rate, 1, 0.1, "--clock 2027-01-23T09:00"));
  }
  for (std::FILE* game : games) Finish(game);
  const engine::Bytes atSixty = Save(60, 1);
  ASSERT_FALSE(atSixty.empty());
  EXPECT_TRUE(Save(30, 1) == atSixty) << "the save at 30 frames a second differs from the one at 60";
  EXPECT_TRUE(Save(20, 1) == atSixty) << "the save at 20 frames a second differs from the one at 60";
}

}  // namespace
