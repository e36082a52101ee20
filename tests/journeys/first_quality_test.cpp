#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "support/baked_content.h"
#include "support/command.h"

namespace {

namespace files = engine::files;

/// From the start of a new player to the screen settings of a first run, whether the content is there yet or not.
constexpr char kFirstRun[] = R"(
until @MigrationConfirm_Description
tap @Reward_No
while no @Title_Continue 240
  if @AssetBundle_Check_Confirm
    tap @OK
  end
  wait 0.5
end
tap @Title_Continue
until @ScreenSettings_StaticText_Finish
)";

constexpr char kMeasured[] = "The first quality step is";

/// Runs of the real game in one data folder. The window's game measures a first run; playtest does when asked.
class FirstRunQuality : public testing::Test {
 protected:
  /// Answers what the run printed.
  std::string Play(const std::string& options, const std::string& further = "") {
    const std::string script = _data.Folder() + "/first_run.play";
    EXPECT_TRUE(files::Write(script, engine::AsBytes(std::string(kFirstRun) + further)));
    const std::string command = engine::Format(
        "XDG_STATE_HOME='{0}/state' '{1}/playtest' --height 640 --verbose {2} --data-dir '{0}/home' "
        "--shots '{0}/shots' '{3}' 2>&1",
        _data.Folder(), files::ProgramFolder(), options, script);
    const support::Ran ran = support::RunCommand(command);
    EXPECT_EQ(ran.status, 0) << ran.output;
    return ran.output;
  }

  const support::TemporaryData _data;
};

TEST_F(FirstRunQuality, IsMeasuredAndSavedBeforeTheSettingsShowItAndNeverAgain) {
  const std::string first = Play("--measure-quality", "written SaveData/system.save\n");
  EXPECT_NE(first.find(kMeasured), std::string::npos) << "the first run did not measure";
  // A new player again, since nobody was adopted, but with the settings of the first run on the disk.
  EXPECT_EQ(Play("--measure-quality").find(kMeasured), std::string::npos) << "a second run measured again";
}

TEST_F(FirstRunQuality, ScriptsKeepTheUsualStepUnlessTheyAsk) {
  const std::string run = Play("", "expect @Quality_Mid\n");
  EXPECT_EQ(run.find(kMeasured), std::string::npos);
}

}  // namespace
