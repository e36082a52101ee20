/*
 * Queues the reading, writing and copying of save files as jobs for SaveLoadUpdater, and turns
 * records into blocks and back. A save takes its bytes from the records at the call, so later
 * changes wait for the next save. A load hands its job a parser, which opens the body, checks the
 * version and fills the records. The player's file falls back from main to mirror to backup, while
 * settings and voices have one file each. Init must come first: without the worker, Enqueue
 * answers false on the spot.
 */
#include "game/save/files/save_data.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/scene/node.h"
#include "game/save/files/save_body.h"
#include "game/save/files/save_jobs.h"
#include "game/save/save_listener.h"
#include "game/save/user/user_data.h"
#include "game/save/voice/voice_data.h"

namespace game {
namespace {

using Blocks = std::vector<engine::Bytes>;
using Source = SaveData::UserDataLoadSource;

/// Nothing, and a line in the log, for a body without a header or of an unknown version.
std::optional<SaveBody> OpenBody(engine::ByteView bytes, std::string_view recordName) {
  try {
    SaveBody body(bytes);
    if (body.HasKnownVersion()) return body;
    engine::LogWarning("Invalid {0} Version old:{1:X} new:{2:X}", recordName,
                       static_cast<std::uint32_t>(body.Version()), SaveData::SAVE_DATA_VERSION);
  } catch (const FormatError& error) {
    engine::LogWarning("Read SaveData Error : {0}", error.what());
  }
  return std::nullopt;
}

/// Reads the blocks of a file in which a failure needs no more than a warning.
bool ReadRecords(engine::ByteView bytes, std::string_view recordName, auto&... records) {
  std::optional<SaveBody> body = OpenBody(bytes, recordName);
  try {
    // The records are filled in place, so after a false they may already hold values from the
    // file.
    if (body) body->ReadLast(records...);
    return body.has_value();
  } catch (const FormatError& error) {
    engine::LogWarning("Read SaveData Error : {0}", error.what());
    return false;
  }
}

/// The settings and the voices have one copy each.
std::vector<std::string> NoCopies() { return {}; }

std::string UserFilePath(Source source) {
  if (source == Source::MainFile) return SaveData::GetUserDataFilePath();
  // Any source but the main file and the mirror, None included, gets the backup's path.
  return source == Source::MirrorFile ? SaveData::GetUserDataMirrorFilePath() : SaveData::GetUserDataBackupFilePath();
}

}  // namespace

engine::Ref<SaveLoadUpdater> SaveData::_updater;

void SaveData::Init() {
  VoiceData::Init();
  if (const auto created = engine::files::CreateFolder(GetDataDirectoryPath()); !created) {
    engine::LogWarning("{0}", created.Message());
  }
  // A repeated call keeps the worker that exists, along with its queue.
  if (_updater) return;
  engine::Node& node = engine::Node::Create("SaveDataUpdater");
  node.KeepAcrossScenes();
  _updater = &node.Add<SaveLoadUpdater>();
}

void SaveData::Terminate() { _updater = {}; }

bool SaveData::IsBusy() { return _updater && !_updater->IsIdle(); }

std::string SaveData::GetDataDirectoryPath() { return engine::Format("{0}/{1}", engine::Folders::Data, MOUNT_NAME); }

std::string SaveData::PathOf(std::string_view fileName) {
  return engine::Format("{0}/{1}", GetDataDirectoryPath(), fileName);
}

std::string SaveData::GetVoiceDataFilePath(EActions action) {
  // The enumerator's name is part of the file name, so renaming one makes its existing file
  // unfindable.
  return PathOf(engine::Format(VOICE_DATA_FILE_NAME_FORMAT, engine::EnumName(action)));
}

bool SaveData::ExistsUserDataFile() {
  return engine::files::Exists(GetUserDataFilePath()) || engine::files::Exists(GetUserDataMirrorFilePath()) ||
         engine::files::Exists(GetUserDataBackupFilePath());
}

template <class Job, class... Args>
void SaveData::Enqueue(OnDone onDone, Args... arguments) {
  if (_updater) {
    // A job's constructor takes its own arguments first and the callback last.
    _updater->Add(std::make_unique<Job>(std::move(arguments)..., std::move(onDone)));
  } else {
    onDone(false);
  }
}

// The order is part of the file format, and ExpandUserData must read the records in the same one.
std::vector<engine::Bytes> SaveData::UserBlocks() {
  return {UserData::extraData.GetBytes(), UserData::userInfo.GetBytes(), UserData::analyticsData.GetBytes(),
          UserData::reservedBlock.GetBytes()};
}

void SaveData::SaveUserDataAsync(OnDone onSaved) {
  Blocks blocks = UserBlocks();
  if (SaveListener::onUserSaveBegun) {
    static int saves = 0;
    // Numbers start at 1 and pair the two listener calls of one save. They advance only while a
    // begin listener is set.
    const int number = ++saves;
    SaveListener::onUserSaveBegun(number, SaveBody::Join(blocks));
    onSaved = engine::Unowned([number, onSaved](bool saved) {
      // Checked again because the listener may have changed while the job ran. A failed save is
      // begun but never reported as finished.
      if (saved && SaveListener::onUserSaveFinished) SaveListener::onUserSaveFinished(number);
      onSaved(saved);
    });
  }
  Enqueue<SaveDataWriter>(std::move(onSaved), std::move(blocks), GetUserDataFilePath(), GetUserDataMirrorFilePath());
}

void SaveData::SaveSystemDataAsync(OnDone onSaved) {
  Enqueue<SaveDataWriter>(std::move(onSaved), Blocks{_systemSaveData.GetBytes()}, GetSystemDataFilePath(), "");
}

void SaveData::SaveVoiceDataAsync(EActions action, OnDone onSaved) {
  Blocks blocks;
  if (const auto found = _voiceData.find(action); found != _voiceData.end()) {
    const VoiceSaveData& voice = found->second;
    // The header goes before the voice, as LoadVoiceDataAsync expects.
    blocks.push_back(VoiceDataHeader().GetBytes());
    blocks.push_back(voice.GetBytes());
    engine::LogInfo("-------- Saved VoiceData [{0}] --------\n{1}", engine::EnumName(action), voice.ToString());
  }
  Enqueue<SaveDataWriter>(std::move(onSaved), std::move(blocks), GetVoiceDataFilePath(action), "");
}

void SaveData::LoadUserDataAsync(ValidateFunc validateFunc, OnUserDataLoaded onLoaded) {
  if (!_updater) return onLoaded(false, Source::None);
  LoadUserDataFrom(Source::MainFile, std::move(validateFunc), std::move(onLoaded));
}

void SaveData::LoadUserDataFrom(Source source, ValidateFunc validateFunc, OnUserDataLoaded onLoaded) {
  // Runs after this method has returned, hence the captures by copy. If the main file fails to
  // load, validation refuses the mirror and the backup passes, the caller hears one answer: true
  // with BackupFile.
  const auto acceptOrTryNext = [source, validateFunc, onLoaded](bool loaded) {
    // Validation comes after loading, so validateFunc can judge the values now in UserData.
    if (loaded && (!validateFunc || validateFunc(source))) {
      if (SaveListener::onUserDataLoaded) SaveListener::onUserDataLoaded(SaveBody::Join(UserBlocks()));
      return onLoaded(true, source);
    }
    if (loaded) UserData::Init();  // Nothing of a refused file stays.
    engine::LogWarning("LoadUserDataAsync : {0} {1}", engine::EnumName(source),
                       loaded ? "VALIDATION ERROR" : "LOAD FAILED");
    // The backup is the last resort, which ends the chain of calls.
    if (source == Source::BackupFile) return onLoaded(false, Source::None);
    const Source next = source == Source::MainFile ? Source::MirrorFile : Source::BackupFile;
    engine::LogWarning("LoadUserDataAsync : load from {0}", engine::EnumName(next));
    LoadUserDataFrom(next, validateFunc, onLoaded);
  };
  std::vector<std::string> copies;
  // Gathers the two other files, in the order of the fallback: for the mirror, main file and then
  // backup.
  for (const Source other : {Source::MainFile, Source::MirrorFile, Source::BackupFile}) {
    if (other != source) copies.push_back(UserFilePath(other));
  }
  Enqueue<SaveDataReader>(engine::Unowned(acceptOrTryNext), UserFilePath(source), USER_FILE_LIMIT, &ExpandUserData,
                          std::move(copies));
}

bool SaveData::ExpandUserData(engine::ByteView bytes) {
  std::optional<SaveBody> body = OpenBody(bytes, "UserSaveData");
  // No record has been touched yet, so UserData needs no reset here.
  if (!body) return false;
  try {
    // Must match the order of UserBlocks. The header is block 0, so extraData is block 1 and
    // reservedBlock block 4, which helps in reading the index logged below.
    body->ReadLast(UserData::extraData, UserData::userInfo, UserData::analyticsData, UserData::reservedBlock);
    return true;
  } catch (const FormatError& error) {
    engine::LogError("ExpandUserData Exception occued");
    engine::LogError("{0}", error.what());
    engine::LogError("  in block {0} of the user file", body->BlockIndex());
    // Records before the bad block have already been replaced, so all go back to their initial
    // state rather than mix with the rest.
    UserData::Init();
    return false;
  }
}

void SaveData::LoadSystemDataAsync(OnDone onLoaded) {
  const auto parse = [](engine::ByteView bytes) { return ReadRecords(bytes, "SystemSaveData", _systemSaveData); };
  Enqueue<SaveDataReader>(std::move(onLoaded), GetSystemDataFilePath(), SYSTEM_FILE_LIMIT, parse, NoCopies());
}

void SaveData::LoadVoiceDataAsync(EActions action, OnDone onLoaded) {
  const auto parse = [action](engine::ByteView bytes) {
    VoiceDataHeader header;
    // Parsed into locals, so a damaged file leaves the voice already stored for this action as it
    // was.
    VoiceSaveData voice;
    if (!ReadRecords(bytes, "VoiceSaveData", header, voice)) return false;
    engine::LogInfo("-------- Loaded VoiceData [{0}] --------\n{1}", engine::EnumName(action), voice.ToString());
    _voiceData[action] = voice;
    return true;
  };
  Enqueue<SaveDataReader>(std::move(onLoaded), GetVoiceDataFilePath(action), VOICE_FILE_LIMIT, parse, NoCopies());
}

std::optional<SaveData::UnreadableFile> SaveData::UnreadableUserFile() {
  for (const Source source : {Source::MainFile, Source::MirrorFile, Source::BackupFile}) {
    // The key is the path of the save file itself, even where the entry's own path names its
    // digest.
    if (const auto refused = _refusedReads.find(UserFilePath(source)); refused != _refusedReads.end()) {
      return refused->second;
    }
  }
  return std::nullopt;
}

void SaveData::CopyUserDataToBackupAsync(OnDone onCopied) {
  Enqueue<SaveDataCpier>(std::move(onCopied), GetUserDataFilePath(), GetUserDataBackupFilePath());
}

// Shares its target with CopyUserDataToBackupAsync, so the backup holds whichever file was copied
// last.
void SaveData::CopyUserDataMirrorToBackupAsync(OnDone onCopied) {
  Enqueue<SaveDataCpier>(std::move(onCopied), GetUserDataMirrorFilePath(), GetUserDataBackupFilePath());
}

}  // namespace game
