#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "engine/core/format.h"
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

constexpr char kMeasured[] = "The first quality step is ";

/// On from the screen settings of a first run, through the terms and the privacy policy, to the kennel.
constexpr char kThroughTheTerms[] = R"(
tap @ScreenSettings_StaticText_Finish
until @TermsOfService_Title 60
tap @TermsOfService_Decide
until @FirstSetup_PrivacyButton
tap @TermsOfService_Decide
until @Title_StartButton 30
written SaveData/system.save
)";

/// What the screen settings show for a quality step.
std::string Shows(int step) {
  return engine::Format("expect @Quality_{0}\n", std::array{"Low", "Mid", "High"}.at(step));
}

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
  const std::size_t measured = first.find(kMeasured);
  ASSERT_NE(measured, std::string::npos) << "the first run did not measure";
  const int step = first.at(measured + std::string_view(kMeasured).size()) - '0';
  ASSERT_TRUE(step >= 0 && step <= 2) << first.substr(measured, 80);

  // A new player again, since nobody was adopted, but with the settings of the first run on the disk: its step is
  // shown, and accepting the terms keeps it.
  const std::string second = Play("--measure-quality", Shows(step) + kThroughTheTerms);
  EXPECT_EQ(second.find(kMeasured), std::string::npos) << "a second run measured again";
  EXPECT_EQ(Play("--measure-quality", Shows(step)).find(kMeasured), std::string::npos);
}

TEST_F(FirstRunQuality, APlayersOwnStepOutlivesAQuitBeforeAdoptingAndTheTerms) {
  // The player lowers the usual Medium to Low, and quits before a puppy is adopted.
  Play("", "tap /Quality/Stepper/Minus\nexpect @Quality_Low\n" + std::string(kThroughTheTerms));
  Play("", Shows(0) + kThroughTheTerms);
  Play("", Shows(0));
}

TEST_F(FirstRunQuality, ScriptsKeepTheUsualStepUnlessTheyAsk) {
  const std::string run = Play("", "expect @Quality_Mid\n");
  EXPECT_EQ(run.find(kMeasured), std::string::npos);
}

}  // namespace
