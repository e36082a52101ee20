// The start of the real game on a data folder that it cannot use: it says why, and touches nothing there.

#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/platform/folder_lock.h"
#include "support/baked_content.h"
#include "support/command.h"

namespace {

namespace files = engine::files;

class DataFolder : public testing::Test {
 protected:
  /// Starts the game on the folder, and gives what it printed once it has stopped. The game must refuse to run.
  std::string StartRefused() {
    const std::string script = _data.Folder() + "/wait.play";
    EXPECT_TRUE(files::Write(script, engine::AsBytes("wait 1\n")));
    const std::string command =
        engine::Format("'{0}/playtest' --data-dir '{1}' '{2}' 2>&1", files::ProgramFolder(), Folder(), script);
    const support::Ran ran = support::RunCommand(command);
    EXPECT_NE(ran.status, 0) << ran.output;
    return ran.output;
  }

  std::string Folder() const { return _data.Folder() + "/device"; }

  const support::TemporaryData _data;
};

TEST_F(DataFolder, ASecondGameOnItSaysThatOneIsOpenAndTouchesNothing) {
  ASSERT_TRUE(files::CreateFolder(Folder()));
  const auto firstGame = engine::FolderLock::Take(Folder() + "/.lock");
  ASSERT_TRUE(firstGame);

  const std::string output = StartRefused();
  EXPECT_NE(output.find("already open on the data folder " + Folder()), std::string::npos) << output;
  EXPECT_NE(output.find("すでに開いています"), std::string::npos) << output;
  EXPECT_EQ(files::List(Folder()), std::vector<std::string>{".lock"});
}

TEST_F(DataFolder, ASaveFolderThatCannotBeWrittenIsFoundAtTheStart) {
  ASSERT_TRUE(files::Write(Folder() + "/SaveData", engine::AsBytes("not a folder")));
  const std::string output = StartRefused();
  EXPECT_NE(output.find(Folder() + "/SaveData cannot be written"), std::string::npos) << output;
}

}  // namespace
