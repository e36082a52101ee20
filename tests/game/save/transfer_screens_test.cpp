/*
 * Plays the whole transfer by taps and typed text, against a server in the same process. A device
 * is a folder: Restart() destroys the screens and switches to the folder it is given, and
 * CheckStartAsRestart() then picks up whatever work was left on disk there. What is held in
 * memory, such as UserData, outlives a Restart(), so a test has to load the save again before it
 * can tell which pet is stored. Most tests upload on the old device, change to the new one and
 * enter the code there.
 */
#include "engine/platform/folders.h"
#include "engine/scene/scenes.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/save/save_fixture.h"
#include "game/save/transfer/migration_work.h"
#include "game/save/transfer/screens/migration_controller.h"
#include "game/save/transfer/transfer_api.h"
#include "playtest/screen_reader.h"
#include "server/server.h"
#include "support/interface.h"

namespace game::SaveDataMigration {
namespace {

namespace files = engine::files;
using Screens = SaveDataMigrationController;

/// Two devices and the real server between them. It begins on the old device, with a played save.
class TransferScreens : public SaveFixture {
 protected:
  TransferScreens() {
    AndroidBackKey::Init();
    StartServer();
    engine::Folders::UseOnly(_content.Folder() + "/old");
    _sentPet = support::PlayProfile()->GetBytes();
    EXPECT_TRUE(support::SaveProfile());
    // The upload needs this file in its package; without it, it ends in 34-1003.
    EXPECT_TRUE(files::Write(engine::Folders::Data + "/downloaded.json", engine::AsBytes("{}")));
  }

  // Also brings the server back after a test has stopped it. The folder stays the same, so earlier
  // uploads are still found, but the address may differ and has to be set again.
  void StartServer() {
    _server.emplace(server::Options{.transferFolder = _content.Folder() + "/server"});
    ASSERT_TRUE(_server->Start());
    SetServerUrl(_server->Url());
  }

  /// Ends the game and starts it again, on the same device or another.
  void Restart(const std::string& device) {
    // The screens must be open here, as the result of the search is used unchecked. They go before
    // the folder changes, so that they never run on the other device's files.
    engine::DestroyImmediate(engine::Scenes::FindComponent<Screens>()->GetNode());
    engine::Folders::UseOnly(_content.Folder() + "/" + device);
  }

  engine::Action OnClosed() {
    return engine::Unowned([this] { ++_timesClosed; });
  }

  void ChoosePassword(std::string_view password) {
    Screens::StartAsOptionWindow(OnClosed());
    _player.Tap("@Window_Decide");
    _player.Tap("@MigrationUpload_Agree");
    _player.Tap("@Window_Decide");
    _player.Tap("/PasswordInput/Dialog/Body/Password/Field");
    _player.Type(password);
    _player.Tap("@Window_Decide");
  }

  // Waits for the upload to finish. The result is empty if the screen has no label for the code.
  std::string ReadCode() {
    _player.Until("@MigrationUploaded_Title");
    for (const playtest::Sighting& label : playtest::VisibleTexts()) {
      if (label.path.ends_with("/Code/Value")) return label.text;
    }
    return {};
  }

  /// Uploads, and goes on to a new device on which someone else has been playing.
  std::string UploadAndChangeDevice() {
    ChoosePassword("Paw4Paw");
    const std::string code = ReadCode();
    Restart("new");
    // The save that a failed transfer must leave alone: SavedPetsName() gives "Biscuit" until the
    // package is applied and "Mochi" afterwards.
    support::PlayProfile({.name = "Biscuit", .days = 1});
    EXPECT_TRUE(support::SaveProfile());
    return code;
  }

  // Returns as soon as the code is sent, so the caller has to wait for the screen it expects. The
  // download button is tapped twice because two steps in a row have one of that name.
  void EnterCode(std::string_view code, std::string_view password) {
    Screens::StartAsOptionWindow(OnClosed());
    _player.Tap("@Migration_DownloadButton");
    _player.Tap("@Migration_DownloadButton");
    _player.Tap("/Code/Field");
    _player.Type(code);
    _player.Tap("/CodeInput/Dialog/Body/Password/Field");
    _player.Type(password);
    _player.Tap("@Window_Decide");
  }

  void DismissError(const char* code) {
    _player.Until(code);
    _player.Tap("@OK");
  }

  // Loads the save from disk over what UserData holds. It is empty unless the main file itself
  // could be read, so a name also proves that no other source had to step in.
  static std::string SavedPetsName() {
    return support::LoadProfile() == Source::MainFile ? UserData::GetAnimalData(0)->data.name : "";
  }

  support::InterfaceStage _stage;
  playtest::Player _player;
  // Empty while the server is down. Tests reset it to cut the connection in the middle of a
  // transfer.
  std::optional<server::Server> _server;
  engine::Bytes _sentPet;
  int _timesClosed = 0;
};

TEST_F(TransferScreens, SamePetArrivesOnTheNewDeviceAndTheOldOneIsRetired) {
  const std::string code = UploadAndChangeDevice();
  EnterCode(code, "Paw4Paw");
  _player.Tap("@OK");
  _player.Until("@MigrationDownloaded_Description");
  UserData::DoAutoSave();  // The former player is still in memory.
  // Whatever the autosave wrote has to be on disk before the restart, or the check for the sent
  // pet would prove nothing.
  FinishFileWork();

  Restart("new");
  EXPECT_FALSE(Screens::CheckStartAsRestart(OnClosed()));
  // This has to come before the comparison below, as it is what puts the stored pet into UserData.
  ASSERT_EQ(SavedPetsName(), "Mochi");
  EXPECT_EQ(UserData::GetAnimalData(0)->GetBytes(), _sentPet);

  engine::Folders::UseOnly(_content.Folder() + "/old");
  // The old device still has its finished upload on disk, so it opens on the same code again, and
  // the back key does not lead out of it.
  ASSERT_TRUE(Screens::CheckStartAsRestart(OnClosed()));
  EXPECT_EQ(ReadCode(), code);
  EXPECT_TRUE(_player.Sees("Paw4Paw") && _player.Sees("2027/02/14"));
  _player.Back();
  _player.Wait(1);
  EXPECT_EQ(_timesClosed, 0);
}

TEST_F(TransferScreens, WrongPasswordAndExpiredCodeAskAgainAndLoseNothing) {
  EnterCode(UploadAndChangeDevice(), "Paw4");
  _player.Until("@MigrationDownload_NotFound");
  _player.Tap("@OK");

  engine::WallClock::Advance(31 * 24 * 3600);
  _player.Tap("/CodeInput/Dialog/Body/Password/Field");
  // The field still holds "Paw4" from the first try and typing adds to it, which makes the right
  // password. Only the age of the code can now be the reason for the refusal.
  _player.Type("Paw");
  ASSERT_TRUE(_player.Sees("Paw4Paw"));
  _player.Tap("@Window_Decide");
  _player.Until("@MigrationDownload_NotFound");
  EXPECT_FALSE(MigrationDownloadWork::Exists());
  EXPECT_EQ(SavedPetsName(), "Biscuit");
}

TEST_F(TransferScreens, DownloadOutlivesADeadServerAndARestart) {
  EnterCode(UploadAndChangeDevice(), "Paw4Paw");
  _player.Until("@AssetBundle_WiFi_Alert");
  // The code has been accepted but the save is not yet here, so the download itself meets the dead
  // server.
  _server.reset();
  _player.Back();
  DismissError("31-0000");
  EXPECT_EQ(SavedPetsName(), "Biscuit");

  Restart("new");
  StartServer();
  // No code is entered again: the work file left by the first try is enough to go on.
  ASSERT_TRUE(Screens::CheckStartAsRestart(OnClosed()));
  _player.Tap("@OK");
  _player.Until("@MigrationDownloaded_Description");
  EXPECT_EQ(SavedPetsName(), "Mochi");
}

TEST_F(TransferScreens, ADownloadEndedBeforeTheServerHeardTellsItAtTheNextStart) {
  const std::string code = UploadAndChangeDevice();
  EnterCode(code, "Paw4Paw");
  _player.Until("@AssetBundle_WiFi_Alert");
  {
    // The game ends as the package is applied, before it could tell the server.
    const files::FaultInjector end([this](files::FaultInjector::Step, const std::string& path) {
      if (path.ends_with("0.save.incoming") && _server) _server.reset();
      return false;
    });
    _player.Tap("@OK");
    _player.Until("31-0000");
  }
  Restart("new");
  StartServer();
  EXPECT_EQ(SavedPetsName(), "Mochi");
  ASSERT_TRUE(Screens::CheckStartAsRestart(OnClosed()));
  // Nothing is tapped here: all that remained was to tell the server.
  _player.Wait(2);
  EXPECT_EQ(_timesClosed, 1) << "the screens closed by themselves once the server had heard";
  EXPECT_FALSE(MigrationDownloadWork::Exists());

  // Once the server has heard, the code is used up, and a third device is told that it does not
  // exist.
  engine::Folders::UseOnly(_content.Folder() + "/third");
  EnterCode(code, "Paw4Paw");
  _player.Until("@MigrationDownload_NotFound");
}

TEST_F(TransferScreens, AGuessThatTheServerHoldsBackSaysToWaitAndWaits) {
  EnterCode(UploadAndChangeDevice(), "Paw4");
  // EnterCode() makes the first guess and each round sends one more after its refusal. Four
  // guesses are answered as not found, and the fifth is held back.
  for (int wrong = 0; wrong < 4; ++wrong) {
    _player.Until("@MigrationDownload_NotFound");
    _player.Tap("@OK");
    _player.Tap("@Window_Decide");
  }
  _player.Until("Please wait");
  EXPECT_TRUE(_player.Sees("seconds: the game tries again once the wait is over"));
  _player.Tap("@OK");
  _player.Wait(4);
  EXPECT_TRUE(_player.Sees("@MigrationDownload_Checking")) << "it waits before it asks again";
  EXPECT_FALSE(_player.Sees("@OK"));
}

TEST_F(TransferScreens, UploadRetriesAfterAMissingFileAndADeadServer) {
  const std::string list = engine::Folders::Data + "/downloaded.json";
  ASSERT_TRUE(files::Remove(list));
  _server.reset();
  ChoosePassword("Paw4Paw");
  _player.Wait(1);
  // The file has to be back before the error is dismissed, because dismissing it starts the next
  // try. That try gets past the package and fails at the server instead.
  ASSERT_TRUE(files::Write(list, engine::AsBytes("{}")));
  DismissError("34-1003");
  _player.Wait(1);
  DismissError("31-0000");

  Restart("old");
  StartServer();
  ASSERT_TRUE(Screens::CheckStartAsRestart(OnClosed()));
  EXPECT_FALSE(ReadCode().empty());
  EXPECT_TRUE(_player.Sees("Paw4Paw"));
}

TEST_F(TransferScreens, InvalidPasswordSendsNothingAndTheBackKeyLeavesStepByStep) {
  ChoosePassword("paw-paw-paw");
  EXPECT_TRUE(_player.Sees("paw-paw-pa"));
  _player.Until("@MigrationPasswordInput_Invalid");
  // The first step back only takes away the message, so the password screen is still there. The
  // fourth, below, closes the screens.
  for (const char* title : {"@MigrationPasswordInput_Title", "@MigrationUpload_Title", "@Migration_Title"}) {
    _player.Back();
    _player.Wait(1);
    EXPECT_TRUE(_player.Sees(title)) << title;
  }
  _player.Back();
  _player.Wait(1);
  EXPECT_EQ(_timesClosed, 1);
  EXPECT_FALSE(MigrationUploadWork::Exists());
}

TEST_F(TransferScreens, FirstStartOffersATransferAndADamagedWorkFileAsksForTheCode) {
  Screens::StartAsFirstMigrationConfirm(OnClosed());
  _player.Tap("@Reward_Yes");
  _player.Tap("@Migration_Back");
  _player.Tap("@Reward_No");
  _player.Wait(1);
  EXPECT_EQ(_timesClosed, 1);

  // Neither file can be read as work. The start still opens the screens, but once they are closed
  // nothing is left to resume.
  ASSERT_TRUE(files::Write(MigrationUploadWork::FilePath(), engine::AsBytes("0123456789abcdef")));
  ASSERT_TRUE(files::Write(MigrationDownloadWork::FilePath(), engine::AsBytes("x")));
  ASSERT_TRUE(Screens::CheckStartAsRestart(OnClosed()));
  _player.Tap("@Migration_Back");
  _player.Wait(1);
  EXPECT_EQ(_timesClosed, 2);
  EXPECT_FALSE(Screens::CheckStartAsRestart(OnClosed()));
}

}  // namespace
}  // namespace game::SaveDataMigration
