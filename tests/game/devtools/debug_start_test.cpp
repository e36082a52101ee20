/*
 * Runs FirstDebugFiles on files in temporary data folders: a test writes a starting state with
 * engine::files, calls one of the tools, and reads the disk again to see what is left. The fixture
 * names two folders, the one that the game saves to and a spare one, and the copy tests move saves
 * between them in both directions. The last test needs no files, as it only turns text into a
 * number.
 */
#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "game/devtools/start/first_debug_files.h"
#include "game/save/files/save_data.h"
#include "support/baked_content.h"

namespace game::devtools {
namespace {

namespace files = engine::files;
using Files = FirstDebugFiles;

// AsBytes gives a view only, so the range is copied into a container that can be compared with
// what files::Read returns.
engine::Bytes Bytes(std::string_view text) {
  const engine::ByteView view = engine::AsBytes(text);
  return {view.begin(), view.end()};
}

class DebugStart : public testing::Test {
 protected:
  std::string Saves() const { return Files::GetDataDirectoryPath(); }
  std::string Spare() const { return Files::GetDataDummyDirectoryPath(); }

  // gtest builds a new fixture object for each test, so each test constructs its own.
  support::TemporaryData _data;
};

TEST_F(DebugStart, ACopyWhoseSourceCannotBeReadLeavesTheTargetAsItWas) {
  ASSERT_TRUE(files::Write(Saves() + "/0.save", engine::AsBytes("the player's save")));
  ASSERT_TRUE(files::CreateFolder(Spare() + "/0.save"));  // In place of a file: it cannot be read.
  EXPECT_FALSE(Files::makeSaveData(Spare() + "/0.save", Saves() + "/0.save"));
  EXPECT_EQ(*files::Read(Saves() + "/0.save"), Bytes("the player's save"));

  // A source that is absent counts as success, unlike one that cannot be read, and the target is
  // kept in both cases.
  EXPECT_TRUE(Files::makeSaveData(Spare() + "/absent.save", Saves() + "/0.save"));
  EXPECT_EQ(*files::Read(Saves() + "/0.save"), Bytes("the player's save"));
}

TEST_F(DebugStart, TheSpareCopyTakesEachSaveWithItsDigestAndPutsThemBack) {
  for (const char* name : Files::kSaveFiles) {
    // Each save holds its own name, so a copy that mixed up two files would show in the comparison
    // below.
    ASSERT_TRUE(files::Write(Saves() + "/" + name, engine::AsBytes(name)));
    ASSERT_TRUE(files::Write(Saves() + "/" + name + ".sum", engine::AsBytes("digest")));
  }
  ASSERT_TRUE(Files::CopySaveFiles(Saves(), Spare()));
  // One save is changed and another removed, so the copy back has to overwrite a file as well as
  // create one.
  ASSERT_TRUE(files::Write(Saves() + "/0.save", engine::AsBytes("played on")));
  ASSERT_TRUE(files::Remove(Saves() + "/system.save"));

  ASSERT_TRUE(Files::CopySaveFiles(Spare(), Saves()));
  for (const char* name : Files::kSaveFiles) {
    EXPECT_EQ(*files::Read(Saves() + "/" + name), Bytes(name)) << name;
    EXPECT_EQ(*files::Read(Saves() + "/" + name + ".sum"), Bytes("digest")) << name;
  }
}

TEST_F(DebugStart, DeletingEmptiesTheSaveFolderAndTheDevicePreferences) {
  ASSERT_TRUE(files::Write(Saves() + "/0.save", engine::AsBytes("save")));
  ASSERT_TRUE(files::Write(Saves() + "/inner/deep.save", engine::AsBytes("deep")));
  ASSERT_TRUE(files::Write(engine::Folders::Data + "/preferences.json", engine::AsBytes("{\"a\": 1}")));
  // With isMine false the folder itself stays and only its contents go, nested folders included,
  // and the preferences go with them. With true the folder goes too.
  ASSERT_TRUE(Files::DeleteDirectory(Saves(), /*isMine=*/false));
  EXPECT_TRUE(files::IsFolder(Saves()));
  EXPECT_TRUE(files::List(Saves()).empty());
  EXPECT_FALSE(files::Exists(engine::Folders::Data + "/preferences.json"));
  ASSERT_TRUE(Files::DeleteDirectory(Saves(), /*isMine=*/true));
  EXPECT_FALSE(files::Exists(Saves()));
}

TEST_F(DebugStart, TheContentOverrideKeepsTwoLinesAndAnEmptyLineIsNoOverride) {
  EXPECT_FALSE(Files::LoadAssetBundleOverrideConfig().buildName);
  ASSERT_TRUE(Files::SaveAssetBundleOverrideConfig({.buildName = std::nullopt, .targetRomVersion = "1.2.0"}));
  // The build name has the first line and the version the second. A missing name still takes its
  // line, or the version would be read as the name.
  EXPECT_EQ(*files::ReadText(Files::AssetBundleOverrideConfigPath()), "\n1.2.0");
  const Files::Overrides read = Files::LoadAssetBundleOverrideConfig();
  EXPECT_FALSE(read.buildName);
  EXPECT_EQ(read.targetRomVersion, "1.2.0");

  // A single line without a line break is a build name with no version.
  ASSERT_TRUE(files::Write(Files::AssetBundleOverrideConfigPath(), engine::AsBytes("nightly")));
  EXPECT_EQ(Files::LoadAssetBundleOverrideConfig().buildName, "nightly");
  EXPECT_FALSE(Files::LoadAssetBundleOverrideConfig().targetRomVersion);

  ASSERT_TRUE(Files::SetAssetBundleSplitDLDisable(true));
  EXPECT_TRUE(Files::IsAssetBundleSplitDLDisable());
  ASSERT_TRUE(Files::SetAssetBundleSplitDLDisable(false));
  EXPECT_FALSE(Files::IsAssetBundleSplitDLDisable());
}

TEST(DebugStartFrameRate, OnlyAWholeNumberIsTaken) {
  // The whole text must be a number: "29.5" is not cut to 29, "3O" ends in a letter, and a leading
  // space is refused. A minus sign is accepted.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"30", 30}, {"-1", -1}, {"29.5", std::nullopt}, {"3O", std::nullopt}, {"", std::nullopt}, {" 30", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(Files::ReadFrameRate(text), expected) << text;
}

}  // namespace
}  // namespace game::devtools
