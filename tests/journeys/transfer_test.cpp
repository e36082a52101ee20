#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

#include "engine/platform/files.h"
#include "support/baked_content.h"
#include "support/command.h"

namespace {

namespace files = engine::files;

/// Goes on from the question that a first start asks. {0} is the code and {1} the folder of the journeys.
constexpr char kReceive[] = R"(
until @MigrationConfirm_Description
tap @Reward_Yes
until @MigrationDownload_Title
tap /Code/Field
type {0}
tap /Password/Field
type Paw4Paw
tap @Window_Decide
until @AssetBundle_WiFi_Alert
tap @OK
until @MigrationDownloaded_Description
restart
include {1}/resume.play
expect "Mochi"
)";

/// Runs of the real game, each in a data folder of its own. They share only the server's store.
class TwoDevices : public testing::Test {
 protected:
  /// Answers what the script printed.
  std::string Play(const std::string& device, const std::string& script) {
    const std::string command = engine::Format(
        "XDG_STATE_HOME='{0}/state' '{1}/playtest' --height 640 --data-dir '{0}/{2}' --shots '{0}/shots' '{3}' 2>&1",
        _data.Folder(), files::ProgramFolder(), device, script);
    const support::Ran ran = support::RunCommand(command);
    EXPECT_EQ(ran.status, 0) << ran.output;
    return ran.output;
  }

  const support::TemporaryData _data;
  const std::string _journeys = files::ProgramFolder() + "/../../../tests/journeys";
};

TEST_F(TwoDevices, TheCodeOnTheOldScreenBringsThePuppyToAnEmptyDataFolder) {
  const std::string lastScreen = Play("old", _journeys + "/transfer.play");
  std::smatch code;
  ASSERT_TRUE(std::regex_search(lastScreen, code, std::regex(R"re("Transfer code"\s+\S+\s+"(\w+)")re"))) << lastScreen;

  const std::string script = _data.Folder() + "/receive.play";
  ASSERT_TRUE(files::Write(script, engine::AsBytes(engine::Format(kReceive, code.str(1), _journeys))));
  Play("new", script);
}

}  // namespace
