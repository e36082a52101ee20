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
  std::FILE* Start(int rate, int seed) const {
    const std::string command = engine::Format(
        "XDG_STATE_HOME='{0}/state' '{1}/playtest' --seed {3} --height 640 --fps {2} --data-dir '{0}/{2}_{3}' "
        "--shots '{0}/shots_{2}_{3}' '{0}/journey.play' 2>&1",
        _data.Folder(), files::ProgramFolder(), rate, seed);
    return popen(command.c_str(), "r");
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

// A week of the same care, played at 60 frames a second and at a laptop's 25 from six seeds. The fingers of the two
// come at other moments, a frame's length apart, and so the pet's chances go other ways than at 60, as they do from
// one seed to the next; but the same friendship levels and points come of it, within what those chances allow.
TEST_F(FrameRates, AWeekOfCareEarnsTheSameAtALaptopsRate) {
  constexpr int kSeeds = 6;
  Write(
      engine::Format("include {0}/first_day.play\n"
                     "repeat 6\n  include {0}/steps/care_day.play\nend\n"
                     "note /Level\n"
                     "tap @MainMenu_Top2\ninclude {0}/steps/enter_shop.play\n"
                     "note /Wallet/Points/Amount\n",
                     _journeys));
  long long levels[2] = {}, points[2] = {};
  for (int seed = 1; seed <= kSeeds; seed += 3) {
    std::vector<std::FILE*> games;
    for (int run = 0; run < 6; ++run) games.push_back(Start(run % 2 == 0 ? 60 : 25, seed + run / 2));
    for (int run = 0; run < 6; ++run) {
      const std::map<std::string, long long> noted = Finish(games[run]);
      ASSERT_EQ(noted.size(), 2u);
      std::printf("seed %d at %d: level %lld, %lld points\n", seed + run / 2, run % 2 == 0 ? 60 : 25, noted.at("5"),
                  noted.at("8"));
      levels[run % 2] += noted.at("5");
      points[run % 2] += noted.at("8");
    }
  }
  std::printf("A week of care: levels %lld and %lld points at 60, levels %lld and %lld points at 25, in all\n",
              levels[0], points[0], levels[1], points[1]);
  EXPECT_GE(levels[0], 5 * kSeeds) << "a week of care raises the friendship level";
  EXPECT_LE(std::abs(levels[1] - levels[0]), 2) << "a level apart at most, in two of the six weeks";
  EXPECT_NEAR(static_cast<double>(points[1]), static_cast<double>(points[0]), 0.05 * static_cast<double>(points[0]));
}

}  // namespace
