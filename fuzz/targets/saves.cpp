// The three save files, read as the game reads them at start-up.

#include "engine/platform/files.h"
#include "engine/runtime/frame_loop.h"
#include "game/save/files/aes_class.h"
#include "game/save/files/save_data.h"
#include "game/save/user/user_data.h"
#include "game/save/voice/voice_data.h"
#include "target.h"

namespace fuzz {
namespace {

using namespace game;
namespace files = engine::files;

// The values double as the selector byte that Bodies writes, so kFiles must list them in the same
// order: byte 2 is Voice, and so is byte 5, since 5 % 3 is 2.
enum class SaveFile { User, System, Voice };
constexpr SaveFile kFiles[] = {SaveFile::User, SaveFile::System, SaveFile::Voice};
constexpr EActions kVoiceAction = EActions::Stand_Idle;

std::string PathOf(SaveFile file) {
  if (file == SaveFile::User) return SaveData::GetUserDataFilePath();
  return file == SaveFile::System ? SaveData::GetSystemDataFilePath() : SaveData::GetVoiceDataFilePath(kVoiceAction);
}

// Takes the flag by reference, because a callback sets it while frames are stepped. A flag that is
// already set costs no frame, and one still unset after 100 frames ends in Fatal rather than an
// endless wait.
void StepUntil(const bool& done) {
  for (int frame = 0; frame < 100 && !done; ++frame) engine::StepFrame();
  if (!done) engine::Fatal("A save job never finished");
}

/// The file as it is on disk; an absent one is written empty.
void Load(SaveFile file, engine::ByteView onDisk) {
  SaveData::Init();
  // Removed on every load, so that copies left by an earlier input cannot stand in for the file
  // written below.
  for (const std::string& path : {SaveData::GetUserDataMirrorFilePath(), SaveData::GetUserDataBackupFilePath()}) {
    std::ignore = files::Remove(path);
  }
  std::ignore = files::Write(PathOf(file), onDisk);
  bool done = false;
  // Takes any arguments, so one callback fits all three loads. It holds a reference to the local
  // flag, which is why Load waits in StepUntil before it returns.
  const auto finish = engine::Unowned([&done](auto...) { done = true; });
  if (file == SaveFile::User) UserData::LoadAsync({}, finish);
  if (file == SaveFile::System) SaveData::LoadSystemDataAsync(finish);
  if (file == SaveFile::Voice) SaveData::LoadVoiceDataAsync(kVoiceAction, finish);
  StepUntil(done);
}

const AESClass& Cipher() {
  static const AESClass cipher;
  return cipher;
}

/// The first byte picks the file, and the rest is its body before enciphering.
void ReadBody(engine::ByteView input) {
  if (input.empty()) return;
  // Enciphering here lets a changed body get past the cipher to the code that reads the fields.
  Load(kFiles[input[0] % std::size(kFiles)], Cipher().Encrypt(input.subspan(1)));
}

// There is no selector byte here: the whole input is the user file as it lies on disk.
void ReadEnciphered(engine::ByteView input) { Load(SaveFile::User, input); }

/// Each file as the game writes it: a new player's, and one with every list at its limit.
std::vector<std::pair<SaveFile, engine::Bytes>> SavedFiles() {
  SaveData::Init();
  std::vector<std::pair<SaveFile, engine::Bytes>> saved;
  // Saves whatever the game's shared state holds at the moment of the call, waits, then reads the
  // file back. The state must therefore be set up before each call.
  const auto keep = [&saved](SaveFile file) {
    bool done = false;
    const auto finish = engine::Unowned([&done](bool) { done = true; });
    if (file == SaveFile::User) UserData::SaveAsync(finish);
    if (file == SaveFile::System) SaveData::SaveSystemDataAsync(finish);
    if (file == SaveFile::Voice) SaveData::SaveVoiceDataAsync(kVoiceAction, finish);
    StepUntil(done);
    saved.emplace_back(file, *files::Read(PathOf(file)));
  };
  UserData::Init();
  keep(SaveFile::User);
  UserSaveData& user = UserData::GetUserData().data;
  // Gives each id from 0 to ROOM_MAX - 1 both an animal and a room.
  for (int id = 0; id < UserData::ROOM_MAX; ++id) {
    user.animalDatas.emplace_back(std::make_shared<AnimalDataAccessor>(id))->data.SetDefault();
    UserData::AddRoomData(id);
  }
  user.foodDataList.resize(UserData::SAVE_FOOD_ITEM_MAX);
  user.dressDataList.resize(UserData::SAVE_ACCESORY_ITEM_MAX);
  keep(SaveFile::User);
  // Drops the full lists once they are saved, so they do not stay behind in the shared user data.
  UserData::Init();
  keep(SaveFile::System);
  VoiceSaveData voice;
  voice.SetData(1, std::vector<float>(100, 0.25f));
  VoiceData::AddVoiceData(kVoiceAction, voice);
  keep(SaveFile::Voice);
  VoiceData::Init();
  return saved;
}

std::vector<engine::Bytes> Bodies() {
  std::vector<engine::Bytes> bodies;
  for (const auto& [file, onDisk] : SavedFiles()) {
    engine::Bytes body = *Cipher().Decrypt(onDisk);
    // Puts back the selector that ReadBody strips. The four bodies start with 0, 0, 1 and 2: two
    // user files, the system file and the voice file.
    body.insert(body.begin(), static_cast<std::uint8_t>(file));
    bodies.push_back(std::move(body));
  }
  return bodies;
}

std::vector<engine::Bytes> UserFiles() {
  std::vector<engine::Bytes> userFiles;
  for (const auto& [file, onDisk] : SavedFiles()) {
    if (file == SaveFile::User) userFiles.push_back(onDisk);
  }
  return userFiles;
}

const bool registered =
    RegisterTarget({"save_body", ReadBody, Bodies}) && RegisterTarget({"enciphered_save", ReadEnciphered, UserFiles});

}  // namespace
}  // namespace fuzz
