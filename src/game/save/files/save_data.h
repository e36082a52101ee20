#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "game/content/pet_kinds.h"
#include "game/save/records/system_save_data.h"
#include "game/save/records/voice_save_data.h"

namespace game {

class SaveLoadUpdater;

/// Owns the save folder and its files. Features go through `UserData`, `SystemData` and `VoiceData`.
///
/// Call it on the main thread. The file work happens on the worker's, and each operation then calls back once on the
/// main thread. Before `Init`, and once the worker is gone, each reports false at once.
class SaveData {
 public:
  static constexpr std::string_view MOUNT_NAME = "SaveData";
  static constexpr std::string_view USER_DATA_FILE_NAME = "0.save";
  /// Rewritten after every good write of the main file.
  static constexpr std::string_view USER_DATA_MIRROR_FILE_NAME = "0_mirror.save";
  /// A copy of the file that loaded at the start of the run.
  static constexpr std::string_view USER_DATA_BACKUP_FILE_NAME = "0_backup.save";
  static constexpr std::string_view SYSTEM_DATA_FILE_NAME = "system.save";
  static constexpr std::string_view VOICE_DATA_FILE_NAME_FORMAT = "voicedata_float_{0}.save";
  static constexpr std::int32_t SAVE_DATA_VERSION = 0x21040800;

  /// The most bytes that a file of each kind may hold; a longer one is damaged, and never read into memory. The
  /// player's file grows with pets, rooms and items, which the tables bound to some tens of kilobytes: 4 MiB leaves
  /// room to spare. The settings file holds 64 bytes and a voice file 882048, so their limits are loose too.
  static constexpr std::uint64_t USER_FILE_LIMIT = 4 << 20;
  static constexpr std::uint64_t SYSTEM_FILE_LIMIT = 64 << 10;
  static constexpr std::uint64_t VOICE_FILE_LIMIT = 1 << 20;

  enum class UserDataLoadSource { None, MainFile, MirrorFile, BackupFile };

  using OnDone = engine::Callback<void(bool succeeded)>;
  /// Whether to accept a file that has loaded. An empty one accepts every file.
  using ValidateFunc = engine::Callback<bool(UserDataLoadSource)>;
  using OnUserDataLoaded = engine::Callback<void(bool loaded, UserDataLoadSource)>;

  SaveData() = delete;

  /// Empties the voice store, and makes the folder and the worker unless they exist.
  static void Init();
  /// For the worker to say that it is going.
  static void Terminate();
  /// Whether the worker exists.
  static bool IsRunning() { return static_cast<bool>(_updater); }
  /// Whether any file work is waiting or under way.
  static bool IsBusy();

  static std::string GetDataDirectoryPath();
  static std::string GetUserDataFilePath() { return PathOf(USER_DATA_FILE_NAME); }
  static std::string GetUserDataMirrorFilePath() { return PathOf(USER_DATA_MIRROR_FILE_NAME); }
  static std::string GetUserDataBackupFilePath() { return PathOf(USER_DATA_BACKUP_FILE_NAME); }
  static std::string GetSystemDataFilePath() { return PathOf(SYSTEM_DATA_FILE_NAME); }
  static std::string GetVoiceDataFilePath(EActions action);
  /// True for any of the three.
  static bool ExistsUserDataFile();

  /// Writes the main file and then the mirror, both with the data as it is now.
  static void SaveUserDataAsync(OnDone onSaved);
  static void SaveSystemDataAsync(OnDone onSaved);
  static void SaveVoiceDataAsync(EActions action, OnDone onSaved);

  /// Loads the first good one of main file, mirror and backup into `UserData`.
  static void LoadUserDataAsync(ValidateFunc validateFunc, OnUserDataLoaded onLoaded);
  static void LoadSystemDataAsync(OnDone onLoaded);
  static void LoadVoiceDataAsync(EActions action, OnDone onLoaded);

  /// A player's file that exists but could not be read at its last load, though nothing may be wrong with its bytes.
  struct UnreadableFile {
    std::string path;       ///< The file itself, or its digest.
    std::error_code cause;  ///< Why the system refused it.
  };
  /// The first of main file, mirror and backup that the last load found so, if any.
  static std::optional<UnreadableFile> UnreadableUserFile();

  static void CopyUserDataToBackupAsync(OnDone onCopied);
  static void CopyUserDataMirrorToBackupAsync(OnDone onCopied);

  /// The game never asks its player for a name.
  static std::string PlayerName() { return {}; }

 private:
  friend class SaveDataReader;
  friend class SystemData;
  friend class VoiceData;

  static std::string PathOf(std::string_view fileName);
  /// What the player's file holds, in its order.
  static std::vector<engine::Bytes> UserBlocks();
  template <class Job, class... Args>
  static void Enqueue(OnDone onDone, Args... arguments);
  static void LoadUserDataFrom(UserDataLoadSource source, ValidateFunc validateFunc, OnUserDataLoaded onLoaded);
  static bool ExpandUserData(engine::ByteView bytes);

  // What the system and voice files are written from and read into.
  static inline SystemSaveData _systemSaveData;
  static inline std::map<EActions, VoiceSaveData> _voiceData;

  /// Why the system refused each file at its last read, for those that it refused.
  static inline std::map<std::string, UnreadableFile> _refusedReads;  ///< By the path of the file read.

  static engine::Ref<SaveLoadUpdater> _updater;
};

}  // namespace game
