#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "engine/platform/files.h"
#include "support/baked_content.h"

namespace {

namespace files = engine::files;

/// The first day, twice with one seed and at once, the second as if the machine were busy. Each run ends by printing
/// the screen, and leaves its save behind.
class BusyMachine : public testing::Test {
 protected:
  std::FILE* Start(const std::string& run, const std::string& environment) {
    const std::string command = engine::Format(
        "{0} XDG_STATE_HOME='{1}/state' '{2}/playtest' --seed 7 --height 640 --data-dir '{1}/{3}' --shots '{1}/shots' "
        "'{1}/journey.play' 2>&1",
        environment, _data.Folder(), files::ProgramFolder(), run);
    return popen(command.c_str(), "r");
  }

  static std::string Finish(std::FILE* game) {
    std::string output;
    for (int letter; (letter = std::fgetc(game)) != EOF;) output += static_cast<char>(letter);
    EXPECT_EQ(pclose(game), 0) << output;
    return output;
  }

  engine::Bytes Save(const std::string& run) const {
    auto bytes = files::Read(_data.Folder() + "/" + run + "/SaveData/0.save");
    return bytes ? std::move(*bytes) : engine::Bytes{};
  }

  const support::TemporaryData _data;
  const std::string _journeys = files::ProgramFolder() + "/../../../tests/journeys";
};

TEST_F(BusyMachine, OneSeedGivesOneRun) {
  const std::string script = engine::Format("include {0}/first_day.play\nscreen\n", _journeys);
  ASSERT_TRUE(files::Write(_data.Folder() + "/journey.play", engine::AsBytes(script)));

  std::FILE* quiet = Start("quiet", "");
  std::FILE* busy = Start("busy", "PLAYTEST_AS_IF_BUSY=1");
  const std::string quietScreen = Finish(quiet);
  EXPECT_EQ(Finish(busy), quietScreen);
  const engine::Bytes quietSave = Save("quiet");
  const engine::Bytes busySave = Save("busy");
  EXPECT_FALSE(quietSave.empty());
  EXPECT_TRUE(busySave == quietSave) << "the saves differ, of " << busySave.size() << " and " << quietSave.size()
                                     << " bytes";
}

}  // namespace
