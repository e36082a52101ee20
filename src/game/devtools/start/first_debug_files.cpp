/*
 * Builds the paths of the live saves, their spare copies, the content override and the
 * split-download switch, all under the data folder, and does the disk work on them. Nothing is
 * kept in memory between calls, so each answer reflects the disk at that moment. The override file
 * lies in the same folder as the live saves, so emptying that folder takes the override along.
 */
#include "game/devtools/start/first_debug_files.h"

#include <charconv>

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"

namespace game::devtools {
namespace {

namespace files = engine::files;

/// The save files lie beside a digest of each, which must travel with them.
constexpr char kDigest[] = ".sum";

}  // namespace

std::string FirstDebugFiles::GetDataDirectoryPath() { return engine::Folders::Data + "/" + MOUNT_NAME; }

std::string FirstDebugFiles::GetDataDummyDirectoryPath() { return engine::Folders::Data + "/" + DUMMY_NAME; }

std::string FirstDebugFiles::GetUserDataDummyFilePath() { return GetDataDummyDirectoryPath() + "/" + kSaveFiles[0]; }

std::string FirstDebugFiles::GetUserDataDummyMirrorFilePath() {
  return GetDataDummyDirectoryPath() + "/" + kSaveFiles[1];
}

std::string FirstDebugFiles::GetUserDataDummyBackupFilePath() {
  return GetDataDummyDirectoryPath() + "/" + kSaveFiles[2];
}

std::string FirstDebugFiles::GetSystemDataDummyFilePath() { return GetDataDummyDirectoryPath() + "/" + kSaveFiles[3]; }

std::string FirstDebugFiles::AssetBundleOverrideConfigDirPath() { return engine::Folders::Data + "/SaveData"; }

std::string FirstDebugFiles::AssetBundleOverrideConfigPath() {
  return AssetBundleOverrideConfigDirPath() + "/AssetOverride.save";
}

// The switch is the file's presence alone: it is written empty, and only its existence is tested.
std::string FirstDebugFiles::SplitSwitchPath() { return engine::Folders::Data + "/AssetBundleSplitDLDisable"; }

engine::Result<> FirstDebugFiles::makeSaveData(const std::string& filePath, const std::string& targetPath) {
  if (!files::Exists(filePath)) return {};
  const engine::Result<engine::Bytes> bytes = files::Read(filePath);
  if (!bytes) return bytes.Failure();
  // A restore writes the live saves, as carefully as the game writes them.
  return files::WriteDurably(targetPath, *bytes);
}

engine::Result<> FirstDebugFiles::CopySaveFiles(const std::string& from, const std::string& to) {
  for (const char* name : kSaveFiles) {
    // Each name yields two copies, such as 0.save and then 0.save.sum. The first failure ends the
    // run and leaves the files already copied in place.
    for (const std::string& file : {std::string(name), std::string(name) + kDigest}) {
      if (engine::Result<> copied = makeSaveData(from + "/" + file, to + "/" + file); !copied) return copied;
    }
  }
  return {};
}

engine::Result<> FirstDebugFiles::DeleteDirectory(const std::string& targetDirectoryPath, bool isMine) {
  // The preferences go before the folder is looked at, so a missing folder still clears them.
  engine::Preferences::DeleteAll();
  if (!files::IsFolder(targetDirectoryPath)) return {};
  // Everything goes, and a folder that is not this tool's own comes back empty.
  if (engine::Result<> removed = files::Remove(targetDirectoryPath); !removed) return removed;
  return isMine ? engine::Result<>() : files::CreateFolder(targetDirectoryPath);
}

FirstDebugFiles::Overrides FirstDebugFiles::LoadAssetBundleOverrideConfig() {
  // Two short lines; anything longer is not this file.
  constexpr std::uint64_t kLimit = 4096;
  Overrides overrides;
  const auto text = files::ReadText(AssetBundleOverrideConfigPath(), kLimit);
  if (!text) return overrides;
  const std::size_t feed = text->find('\n');
  const std::string first = text->substr(0, feed);
  // For "abc\n1.2\n" the feeds are at 3 and 7, so 7 - 3 - 1 = 3 characters are taken from 4,
  // giving "1.2". Without a second feed the count is huge, and substr stops at the end of the
  // text.
  const std::string second =
      feed == std::string::npos ? "" : text->substr(feed + 1, text->find('\n', feed + 1) - feed - 1);
  if (!first.empty()) overrides.buildName = first;
  if (!second.empty()) overrides.targetRomVersion = second;
  return overrides;
}

engine::Result<> FirstDebugFiles::SaveAssetBundleOverrideConfig(const Overrides& overrides) {
  const std::string text = overrides.buildName.value_or("") + "\n" + overrides.targetRomVersion.value_or("");
  return files::Write(AssetBundleOverrideConfigPath(), engine::AsBytes(text));
}

bool FirstDebugFiles::IsAssetBundleSplitDLDisable() { return files::Exists(SplitSwitchPath()); }

engine::Result<> FirstDebugFiles::SetAssetBundleSplitDLDisable(bool disable) {
  // Asking for the state that already holds touches nothing, so the removal below runs only when
  // the file was there.
  if (disable == IsAssetBundleSplitDLDisable()) return {};
  return disable ? files::Write(SplitSwitchPath(), {}) : files::Remove(SplitSwitchPath());
}

std::optional<int> FirstDebugFiles::ReadFrameRate(const std::string& text) {
  int rate = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
  // The number must reach the end of the text: "60" gives 60, while "60fps", " 60", "+60" and a
  // number too large for an int give nothing. Zero and negative numbers pass, as no range is
  // checked.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return rate;
}

}  // namespace game::devtools
