/*
 * Checks the save files end to end: the byte layout, which bodies a load accepts, how it falls
 * back from main file to mirror to backup to a new player, and when saves start, fail and are
 * tried again. Many tests save a profile, edit the plain body at a fixed offset, write it back
 * under a matching digest and see which file loads, so a refusal there comes from the contents.
 * Others write raw bytes or block file steps, and so exercise the digest and the error handling.
 * User data and settings are global, so the order of changing, saving and loading matters.
 */
#include <gmock/gmock.h>

#include "engine/render/quality_settings.h"
#include "game/content/bundles/resident_objects.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/save/save_fixture.h"
#include "game/save/voice/voice_data.h"
#include "playtest/player.h"
#include "support/interface.h"

namespace game {
namespace {

namespace files = engine::files;
using engine::Bytes;
using support::LoadProfile;
using support::SaveProfile;

// Places in the plain body of a user file.
constexpr std::size_t kVersion = 4;
// The body is a chain of blocks, each a four-byte length followed by its contents. A new player's
// time block has its length at 8 and 24 bytes from 12; the record has its length at 36 and its
// contents from 40, so the next length lies at 40 + 513 = 553.
constexpr std::size_t kTimeBlockLength = 8;
constexpr std::size_t kRecordLength = 36;
constexpr std::size_t kRecord = 40;
constexpr std::size_t kCounterCount = kRecord + 81;

// SavedBody turns the live profile into plain bytes, a test edits them, and LoadWithMain loads the
// result. It rewrites the main file alone, so the mirror of the last save stays whole and takes
// over when the edited body is refused.
class SaveFiles : public SaveFixture {
 protected:
  static Bytes SavedBody() {
    EXPECT_TRUE(SaveProfile());
    return ReadPlain(Main());
  }

  /// Which file loads when the main one has this body.
  static Source LoadWithMain(engine::ByteView body) {
    WritePlain(Main(), body);
    return LoadProfile();
  }
};

TEST_F(SaveFiles, NewPlayersFileHasItsFixedLayout) {
  UserData::GetUserData().AddPoint(1234);
  const Bytes body = SavedBody();

  // The blocks fill the file without a gap: 4 + 4 for the version, 4 + 24 for the time, 4 + 513
  // for the record, then 4 + 124 and 4 + 8.
  ASSERT_EQ(body.size(), 693u);
  EXPECT_EQ(ValueAt<int>(body, kVersion), 0x21040800);
  EXPECT_EQ(ValueAt<int>(body, kTimeBlockLength), 24);
  // Midnight, nine hours ahead of universal time, marked as universal.
  EXPECT_EQ(ValueAt<std::int64_t>(body, 12), engine::DateTime::From({2027, 1, 9, 15}).ticks | std::int64_t{1} << 62);
  EXPECT_EQ(ValueAt<int>(body, kRecordLength), 513);
  EXPECT_EQ(ValueAt<int>(body, kCounterCount), 37);
  EXPECT_EQ(ValueAt<int>(body, kRecord + 309), 1234);
  EXPECT_EQ(ValueAt<int>(body, 553), 124);
  EXPECT_EQ(ValueAt<int>(body, 557), 0x7FFFFFFF);
  EXPECT_EQ(ValueAt<int>(body, 557 + 23 * 4), 1234);
  EXPECT_EQ(ValueAt<int>(body, 681), 8);
  EXPECT_EQ(*files::Read(Mirror()), *files::Read(Main()));
  EXPECT_EQ(files::Read(SaveData::GetSystemDataFilePath())->size(), 64u);

  // The settings: header, then one block of nine words.
  const Bytes settings = ReadPlain(SaveData::GetSystemDataFilePath());
  ASSERT_EQ(settings.size(), 48u);
  EXPECT_EQ(ValueAt<int>(settings, 8), 36);
  EXPECT_EQ(ValueAt<int>(settings, 12 + 12), 2) << "resolution step";
  EXPECT_EQ(ValueAt<int>(settings, 12 + 16), 7) << "quality";
  EXPECT_EQ(ValueAt<int>(settings, 12 + 28), 1) << "tutorial replay";
  EXPECT_EQ(ValueAt<float>(settings, 12 + 32), -1.0f) << "voice noise";
}

TEST_F(SaveFiles, PetImageHasItsFixedLayoutAndCutsNamesBetweenCharacters) {
  AnimalSaveData pet;
  pet.SetDefault();
  // One byte for the x and three for each of thirteen kana. The image keeps 37 bytes, twelve whole
  // kana; a cut at 38 or 39 would leave part of a character.
  pet.name = "xもちもちもちもちもちもちも";  // 40 bytes.
  const Bytes image = pet.GetBytes();

  ASSERT_EQ(image.size(), 304u);
  const std::pair<std::size_t, std::uint32_t> words[] = {{32, 2},    {40, 0x3F4CCCCD},  {48, 0x3E4CCCCC},  {52, 1},
                                                         {200, ~0u}, {220, ~0u},        {236, 0},          {240, ~0u},
                                                         {244, ~0u}, {256, 0x3F000000}, {284, 0x3F800000}, {300, 1}};
  for (const auto& [offset, word] : words) EXPECT_EQ(ValueAt<std::uint32_t>(image, offset), word) << offset;
  pet.SetBytes(0, image);
  EXPECT_EQ(pet.name, "xもちもちもちもちもちもち");
}

TEST_F(SaveFiles, PlayedProfileComesBackWholeWithWhatTheGameDoesNotUnderstand) {
  ASSERT_GT(support::PlayProfile()->data.lv, 1);
  UserData::GetAnimalColorDataList();
  UserData::GetTrainingDataList();
  Bytes body = SavedBody();
  // Marks the first and last word of the record and the last byte of the file. The record's length
  // is read from the body, as a played profile need not have the 513 bytes of a new one. The marks
  // must survive the load and stand in the next save.
  PutValue(body, kRecord, 0x11111111);
  PutValue(body, kRecord + ValueAt<int>(body, kRecordLength) - 4, 0x22222222);
  body.back() = 0x33;

  ASSERT_EQ(LoadWithMain(body), Source::MainFile);
  EXPECT_EQ(UserData::GetAnimalData(0)->data.name, "Mochi");
  EXPECT_EQ(SavedBody(), body);
}

TEST_F(SaveFiles, OlderVersionLacksTheLastWordAndAnUnknownOneIsRefused) {
  const Bytes body = SavedBody();
  Bytes older = body;
  // The older record is one word shorter, 509 bytes against 513, so its length changes along with
  // the version. Saving it again gives the current version with the missing word filled in, equal
  // to the first body.
  PutValue(older, kVersion, 0x21010800);
  PutValue(older, kRecordLength, 509);
  older.erase(older.begin() + kRecord + 509, older.begin() + kRecord + 513);
  EXPECT_EQ(LoadWithMain(older), Source::MainFile);
  EXPECT_EQ(SavedBody(), body);

  std::vector<std::string> warnings;
  const engine::LogTap tap([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  PutValue(older, kVersion, 0x21020800);
  EXPECT_EQ(LoadWithMain(older), Source::MirrorFile);
  EXPECT_THAT(warnings, testing::ElementsAre("Invalid UserSaveData Version old:21020800 new:21040800",
                                             "LoadUserDataAsync : MainFile LOAD FAILED",
                                             "LoadUserDataAsync : load from MirrorFile"));
}

TEST_F(SaveFiles, LoadFallsToTheMirrorThenTheBackupThenANewPlayer) {
  support::AdoptPet("Mochi");
  ASSERT_TRUE(SaveProfile());
  ASSERT_TRUE(Await(UserData::CopyMainToBackupFileAsync));

  // The damage adds up: each step leaves the earlier files spoiled, so the load has to go one file
  // further. The pet count shows that a refused file leaves nothing half read behind: one pet from
  // a good copy, none for a new player.
  const std::pair<std::string, Source> steps[] = {
      {Main(), Source::MirrorFile}, {Mirror(), Source::BackupFile}, {Backup(), Source::None}};
  for (const auto& [spoiled, expected] : steps) {
    Bytes body = ReadPlain(spoiled);
    body.pop_back();  // It fails in the last block, when the pet has been read.
    WritePlain(spoiled, body);
    EXPECT_EQ(LoadProfile(), expected);
    EXPECT_EQ(User().animalDatas.size(), expected == Source::None ? 0u : 1u);
  }
}

TEST_F(SaveFiles, AFileThatCannotBeReadIsNamedEvenWhenItIsTheDigest) {
  support::AdoptPet("Mochi");
  ASSERT_TRUE(SaveProfile());
  // With its digest blocked, the main file itself is whole, yet the mirror loads: a digest that is
  // there but cannot be read is not treated like one that is missing.
  for (const std::string& blocked : {SaveDigest::PathOf(Main()), Main()}) {
    // A folder in the file's place, as a broken file system leaves it: there, but not readable.
    ASSERT_TRUE(files::Remove(blocked));
    ASSERT_TRUE(files::CreateFolder(blocked));
    EXPECT_EQ(LoadProfile(), Source::MirrorFile);
    const auto unreadable = SaveData::UnreadableUserFile();
    ASSERT_TRUE(unreadable) << blocked;
    EXPECT_EQ(unreadable->path, blocked);
    EXPECT_TRUE(unreadable->cause) << blocked;
    ASSERT_TRUE(files::Remove(blocked));
  }
}

TEST_F(SaveFiles, ShapesThatTheGameCannotHaveWrittenAreRefused) {
  // Looks the pet up at every call, because Init and AdoptPet build a new one for each case.
  const auto pet = []() -> AnimalSaveData& { return User().animalDatas[0]->data; };
  const std::pair<const char*, std::function<void()>> spoilers[] = {
      {"short counters", [] { User().achievementCounters.pop_back(); }},
      {"short flags", [] { User().achievementDispNewFlags.pop_back(); }},
      {"short tickets", [] { User().tickets.pop_back(); }},
      {"short login entries", [] { User().loginBonusMessagePrevIds.pop_back(); }},
      {"short furniture", [] { User().roomDatas[0]->interiorIds.pop_back(); }},
      {"short patterns", [] { User().roomDatas[0]->roomPatternIds.pop_back(); }},
      {"active room", [] { User().activeRoomId = 1; }},
      {"animal", [&] { pet().animal = Animal::Count; }},
      {"breed", [&] { pet().typeInAnimal = 6; }}};
  for (const auto& [what, spoil] : spoilers) {
    UserData::Init();
    support::AdoptPet("Mochi");
    spoil();
    // The save puts the same bad shape in main file and mirror, and no backup was made, so a
    // refusal ends at Source::None instead of hiding behind a good copy.
    ASSERT_TRUE(SaveProfile());
    EXPECT_EQ(LoadProfile(), Source::None) << what;
  }

  support::AdoptPet("Mochi")->data.lv = 500;
  ASSERT_TRUE(SaveProfile());
  EXPECT_EQ(LoadProfile(), Source::MainFile) << "a level beyond the table is sound";
}

TEST_F(SaveFiles, TimeBlockIsEmptyOrWhole) {
  const Bytes body = SavedBody();
  for (const int length : {0, 1, 23}) {
    Bytes cut = body;
    PutValue(cut, kTimeBlockLength, length);
    // Takes out the rest of the block so that the record's length follows directly. With length 1,
    // byte 12 stays and bytes 13 to 35 go; the block is then consistent in itself and just has the
    // wrong size.
    cut.erase(cut.begin() + 12 + length, cut.begin() + kRecordLength);
    EXPECT_EQ(LoadWithMain(cut), length == 0 ? Source::MainFile : Source::MirrorFile) << length;
  }
}

TEST_F(SaveFiles, FileCutAtAnyLengthFallsToTheMirror) {
  engine::MuteLog();
  support::PlayProfile();
  const Bytes body = SavedBody();
  const Bytes file = *files::Read(Main());
  for (std::size_t length = 0; length < file.size(); ++length) {
    // Writes the cut file but leaves the old digest, which no longer fits. The second load below
    // gets a fitting digest, so there the reader of the blocks must notice the missing end.
    ASSERT_TRUE(files::Write(Main(), std::span(file).first(length)));
    ASSERT_EQ(LoadProfile(), Source::MirrorFile) << "file cut to " << length;
    if (length >= body.size()) continue;
    ASSERT_EQ(LoadWithMain(std::span(body).first(length)), Source::MirrorFile) << "body cut to " << length;
  }
}

TEST_F(SaveFiles, MutatedBodyIsRefusedOrSafeToPlay) {
  engine::MuteLog();
  support::PlayProfile();
  const Bytes body = SavedBody();
  for (std::size_t offset = 0; offset + 4 <= body.size(); ++offset) {
    for (const std::int32_t word : {-1, INT32_MIN, INT32_MAX, 0x15555556}) {
      Bytes mutated = body;
      PutValue(mutated, offset, word);
      // The mirror is whole, so some file must load: the mutated one if its values are accepted,
      // else the mirror. The calls that follow have no expectations of their own; they have to get
      // through whatever values were let in.
      ASSERT_NE(LoadWithMain(mutated), Source::None) << word << " at " << offset;
      UserData::GetUserData().GetActiveRoom()->SetDefaultRoomPatternIds();
      for (const auto& pet : UserData::GetAnimalDatas()) {
        pet->CalcTimeParam(600, /*atStart=*/true);
        UserData::AddPoints(pet->data.id, PointActionType::Water, 0, 0, 0, 1);
      }
    }
  }
}

TEST_F(SaveFiles, QuittingRightAfterASaveKeepsItAndItsMirror) {
  for (const int framesBeforeQuitting : {0, 1, 2}) {
    // ShutDown ended the worker in the pass before, so it is started anew. The points differ in
    // each pass, 100 to 102, so a file left by an earlier pass cannot satisfy the check.
    SaveData::Init();
    User().point = 100 + framesBeforeQuitting;
    UserData::SaveAsync();
    support::RunFrames(framesBeforeQuitting);
    engine::ShutDown();

    EXPECT_FALSE(Await(UserData::SaveAsync)) << "the worker is gone";
    EXPECT_EQ(ValueAt<int>(ReadPlain(Main()), kRecord + 309), User().point);
    EXPECT_EQ(ReadPlain(Mirror()), ReadPlain(Main()));
  }
}

TEST_F(SaveFiles, AutoSaveHeedsTheReservationAndTheLock) {
  const auto autoSaves = [] {
    UserData::DoReserveAutoSave();
    // Read before FinishFileWork, which waits until nothing is busy.
    const bool started = SaveData::IsBusy();
    FinishFileWork();
    return started;
  };
  UserData::LockSave();
  UserData::ReserveAutoSave();
  EXPECT_FALSE(autoSaves());
  // Under the lock a save reports success although it writes no file.
  EXPECT_TRUE(Await(UserData::SaveAsync));
  EXPECT_FALSE(UserData::ExistsFile());

  UserData::UnlockSave();
  EXPECT_FALSE(autoSaves()) << "the lock dropped the reservation";
  // AddPoint makes the reservation by itself; the first automatic save uses it up, so the second
  // has nothing to do.
  UserData::GetUserData().AddPoint(1);
  EXPECT_TRUE(autoSaves());
  EXPECT_FALSE(autoSaves());

  UserData::LoadAsync({}, [](bool, Source) { UserData::ReserveAutoSave(); });
  FinishFileWork();
  EXPECT_FALSE(autoSaves()) << "a load drops it too";
}

TEST_F(SaveFiles, SettingsOutOfRangeTakeTheirDefaultsAndAllAreApplied) {
  SystemSaveData& settings = SystemData::GetSystemSaveData().data;
  settings = {._seVolume = 5, ._bgmVolume = -3, ._voiceVolume = 0, ._resolutionValue = 3, ._qualityValue = 99};
  ASSERT_TRUE(Await(SystemData::SaveAsync));
  settings = {};
  ASSERT_TRUE(Await(SystemData::LoadAsync));

  // Volume 5 gives a gain of 0.5, or -6.021 dB. The refused -3 falls back to the default, a gain
  // of 0.6 or -4.437 dB, and 0 ends at the floor of -144.
  EXPECT_NEAR(Audio::Mixer().se.Decibels(), -6.021f, 1e-3f);
  EXPECT_NEAR(Audio::Mixer().bgm.Decibels(), -4.437f, 1e-3f);
  EXPECT_EQ(Audio::Mixer().animal.Decibels(), -144);
  EXPECT_EQ(settings._resolutionValue, 2);
  EXPECT_EQ(engine::QualitySettings::Level(), 7);
}

TEST_F(SaveFiles, VoicesComeBackAndOneWithAWildLengthIsRefused) {
  for (const auto& [action, length] : {std::pair(EActions::Sit_Paw, 132'300), {EActions::Stand_ExciteIdle, 264'600}}) {
    VoiceSaveData voice;
    voice.SetData(42, std::vector<float>(length, 0.25f));
    VoiceData::AddVoiceData(action, voice);
  }
  ASSERT_TRUE(SaveProfile());
  const std::string paw = _content.Folder() + "/SaveData/voicedata_float_Sit_Paw.save";
  // The file has room for 220,500 samples of 4 bytes, 882,000 in all, however short the voice:
  // this one has 132,300. The longer voice, 264,600 samples, is cut to that size.
  EXPECT_EQ(files::Read(paw)->size(), 882'048u);

  const auto load = [] {
    int successes = 0;
    VoiceData::Init();
    VoiceData::LoadAsync(engine::Unowned([&successes](bool loaded) { successes += loaded ? 1 : 0; }));
    FinishFileWork();
    return successes;
  };
  EXPECT_EQ(load(), 36);
  EXPECT_EQ(VoiceData::TryGetVoiceData(EActions::Sit_Paw)->GetSample(), std::vector<float>(132'300, 0.25f));
  EXPECT_EQ(VoiceData::TryGetVoiceData(EActions::Stand_ExciteIdle)->sampleSize, 220'500);

  Bytes body = ReadPlain(paw);
  // One sample more than the file has room for, under a digest that fits.
  PutValue(body, body.size() - 8, 220'501);
  WritePlain(paw, body);
  EXPECT_EQ(load(), 35);
  EXPECT_FALSE(VoiceData::ContainsKeyInVoiceData(EActions::Sit_Paw));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(SaveFiles, FailingSavesAreToldUntilOneSucceedsAndTriedAgainAtEverySavePoint) {
  const support::InterfaceStage stage;
  LoadFixedBundle({}, /*async=*/false)();
  playtest::Player player;
  constexpr char kDiskFull[] = "The disk is full";
  const auto autoSave = [] {
    UserData::DoReserveAutoSave();
    FinishFileWork();
  };
  // Fails every file step but reading with the given error, for as long as the returned injector
  // lives; the blocks below set that span.
  const auto failing = [](int error) {
    return files::FaultInjector(
        [](files::FaultInjector::Step step, const std::string&) { return step != files::FaultInjector::Step::Read; },
        error);
  };
  {
    const auto full = failing(ENOSPC);
    UserData::ReserveAutoSave();
    autoSave();
    player.Until(kDiskFull);
    // Closed by the player, it comes back at the next save that fails.
    player.Tap("/SaveTrouble/Balloon/Close");
    player.Until(kDiskFull, 2, /*visible=*/false);
    player.Wait(1);
    EXPECT_FALSE(player.Sees(kDiskFull));
    // No new reservation is made here: the failed save is still owed, so this save point tries it
    // again and the message returns.
    autoSave();
    player.Until(kDiskFull);
    EXPECT_FALSE(Await(SystemData::SaveAsync));
  }
  EXPECT_FALSE(UserData::ExistsFile());

  autoSave();
  EXPECT_TRUE(UserData::ExistsFile()) << "the next save point saved, with nothing new to save";
  player.Wait(1);
  EXPECT_TRUE(player.Sees(kDiskFull)) << "the settings have not been written yet";
  EXPECT_TRUE(Await(SystemData::SaveAsync));
  player.Until(kDiskFull, 2, /*visible=*/false);
  {
    // A read-only file system gets its own text, which names the folder and stays up after the
    // injector is gone.
    const auto readOnly = failing(EROFS);
    EXPECT_FALSE(Await(UserData::SaveAsync));
  }
  const std::string notWritable = engine::Format(
      "The save folder cannot be written ({0}), so the game cannot be saved.\n"
      "You can play on, unsaved; the game tries again at every save.",
      SaveData::GetDataDirectoryPath());
  player.Until({playtest::Target::Kind::Text, notWritable});
}

}  // namespace
}  // namespace game
