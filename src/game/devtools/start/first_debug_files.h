#pragma once

#include <optional>
#include <string>

#include "engine/core/result.h"

namespace game::devtools {

/// The files that the debug start scene works on, under the app's data folder.
struct FirstDebugFiles {
  static constexpr char MOUNT_NAME[] = "SaveData";
  static constexpr char DUMMY_NAME[] = "Dummy";
  static constexpr const char* kSaveFiles[] = {"0.save", "0_mirror.save", "0_backup.save", "system.save"};

  static std::string GetDataDirectoryPath();
  static std::string GetDataDummyDirectoryPath();
  /// The spare copies of the four save files.
  static std::string GetUserDataDummyFilePath();
  static std::string GetUserDataDummyMirrorFilePath();
  static std::string GetUserDataDummyBackupFilePath();
  static std::string GetSystemDataDummyFilePath();
  static std::string AssetBundleOverrideConfigDirPath();
  static std::string AssetBundleOverrideConfigPath();
  static std::string SplitSwitchPath();

  /// Copies one file whole. The source is read before anything is written, and the target is replaced in one step,
  /// so a source that cannot be read leaves the target as it was. A missing source is no error and copies nothing.
  static engine::Result<> makeSaveData(const std::string& filePath, const std::string& targetPath);
  /// The four save files and the digest beside each, from one folder into the other, in order.
  static engine::Result<> CopySaveFiles(const std::string& from, const std::string& to);
  /// Empties the folder, and removes it too when it is `isMine`. The device's preferences go as well.
  static engine::Result<> DeleteDirectory(const std::string& targetDirectoryPath, bool isMine);

  struct Overrides {
    std::optional<std::string> buildName;
    std::optional<std::string> targetRomVersion;
  };
  /// A line that is empty, or missing, is no override.
  static Overrides LoadAssetBundleOverrideConfig();
  /// Two lines joined by one line feed, an absent override as an empty line.
  static engine::Result<> SaveAssetBundleOverrideConfig(const Overrides& overrides);
  static bool IsAssetBundleSplitDLDisable();
  static engine::Result<> SetAssetBundleSplitDLDisable(bool disable);

  /// A whole signed number, or nothing.
  static std::optional<int> ReadFrameRate(const std::string& text);
};

}  // namespace game::devtools
