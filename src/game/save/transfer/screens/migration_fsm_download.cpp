// The new device's side of a transfer.

#include "engine/platform/crypto.h"
#include "game/foundation/text/text_data.h"
#include "game/save/transfer/converter.h"
#include "game/save/transfer/screens/migration_fsm.h"
#include "game/save/transfer/transfer_utility.h"
#include "game/save/user/user_data.h"

namespace game {

using SaveDataMigration::CompleteApi;
using SaveDataMigration::Converter;
using SaveDataMigration::DownloadApi;
using SaveDataMigration::InquireApi;
using SaveDataMigration::MigrationDownloadWork;
using SaveDataMigration::Utility;
using Self = SaveDataMigrationControllerFSM;

void SaveDataMigrationControllerFSM::InitDownloadConfirm() {
  _ynButtonDialog.Open(TextData::GetText("MigrationConfirm_Description"),
                       Bind([this](bool yes) { SetNextState(yes ? States::DownloadInput : States::Finish); }));
}

void SaveDataMigrationControllerFSM::InitDownloadInput() {
  // A download resumed at start has no earlier screen to return to, so back closes the screens in
  // that mode.
  States back = States::Finish;
  if (_open_mode == OpenMode::FirstBoot) back = States::DownloadConfirm;
  if (_open_mode == OpenMode::FromOption) back = States::ModeSelect;
  _codeInputWindow.Open(Bind(&Self::OnCodeEntered), OnNextState(back));
}

void SaveDataMigrationControllerFSM::OnCodeEntered(std::string code, std::string password) {
  // The record is written before the server is asked, so a game that ends from here on can resume.
  // The new UUID is stored with the code and goes unchanged into each later request for it;
  // entering a code again makes another.
  const engine::Result<> noted = MigrationDownloadWork{std::move(code), std::move(password), engine::NewUuid()}.Write();
  if (noted) return SetNextState(States::DownloadSizeInform);
  // The state is still DownloadInput, so its Init is called directly to open the window again.
  _okButtonDialog.Open(*Utility::GetInquireApiErrorString(StorageFailure(noted.Message())),
                       Bind(&Self::InitDownloadInput));
}

engine::Routine SaveDataMigrationControllerFSM::DownloadSizeInformRoutine() {
  const engine::Result<MigrationDownloadWork> work = MigrationDownloadWork::Read();
  // An unreadable record is removed with its note, or each later start would be led back to it.
  if (!work) {
    MigrationDownloadWork::Delete();
    SetNextState(States::DownloadInput);
    co_return;
  }
  _migrationDownloadWork = *work;
  // The note is looked at before the server is asked: the package is already in place, so only the
  // completion is left to send.
  if (const std::optional<std::int32_t> applied = MigrationDownloadWork::AppliedDivideCount()) {
    _downloadDataDivideCount = *applied;
    co_await ResendCompletionRoutine();
    co_return;
  }
  BeginWork("MigrationDownload_Checking");

  const InquireApi::Request request{work->_migrationCode, work->_password, work->_localUUID};
  // Declared outside the loop, because the size and the number of chunks are used after it.
  InquireApi::Response reply;
  while (true) {
    co_await InquireApi::SendRoutine(request, ServerApi::StoreIn(reply));
    const std::optional<std::string> message = Utility::GetInquireApiErrorString(reply);
    if (!message) break;
    // Asking again cannot help with a code the server does not know, so this failure alone leaves
    // the loop for code input.
    if (Utility::IsNotFound(reply)) {
      co_await ReturnToCodeInput(*message);
      co_return;
    }
    co_await ReportBeforeRetry(*message, reply.retry_after);
  }
  _workingDialog.Close();
  _downloadDataDivideCount = reply.divide_count;
  _downloadSizeInformWindow.Open(reply.data_size, OnNextState(States::Downloading));
}

// Needs the record and the number of chunks that DownloadSizeInformRoutine left in the members,
// and does not read the file itself.
engine::Routine SaveDataMigrationControllerFSM::DownloadingRoutine() {
  BeginWork("MigrationDownloading_Working");
  const MigrationDownloadWork& work = _migrationDownloadWork;
  const DownloadApi::Request request{work._migrationCode, work._password, work._localUUID, _downloadDataDivideCount};

  while (true) {
    DownloadApi::Response reply;
    co_await DownloadApi::SendRoutine(request, ServerApi::StoreIn(reply));
    std::optional<std::string> message = Utility::GetDownloadApiErrorString(reply);
    if (Utility::IsNotFound(reply)) {
      co_await ReturnToCodeInput(*message);
      co_return;
    }
    // From here only this device can fail. A save in progress is waited out before the package is
    // applied. If applying fails, the message is set here and the usual retry follows, which
    // downloads the package again.
    if (!message) {
      while (SaveData::IsBusy()) co_await engine::NextFrame();
      const engine::Result<> applied = Converter::ApplyDownloadBinary(reply.data);
      if (applied) break;
      engine::LogWarning("[Migration] {0}", applied.Message());
      message = Utility::GetDownloadExtractErrorString();
    }
    co_await ReportBeforeRetry(*message, reply.retry_after);
  }
  // No frame passes between the applying and this lock, so no save can be started from a later
  // frame in between.
  UserData::LockSave();  // What is in memory is the old player, and must never be written over the new one.
  // The record stays until the server has heard, or a game ended before that would leave the code open.
  if (const engine::Result<> noted = MigrationDownloadWork::NoteApplied(_downloadDataDivideCount); !noted) {
    // Going on is possible without the note, but if the game ends before the server has heard, the
    // next start finds only the record and begins again at the size check.
    engine::LogWarning("[Migration] {0}", noted.Message());
  }
  co_await CompletionRoutine();
  _workingDialog.Close();
  SetNextState(States::Downloaded);
}

// Shared by a fresh download and a resend, both of which must have set the record and the number
// of chunks beforehand.
engine::Routine SaveDataMigrationControllerFSM::CompletionRoutine() {
  const MigrationDownloadWork& work = _migrationDownloadWork;
  const CompleteApi::Request request{work._migrationCode, work._password, work._localUUID, _downloadDataDivideCount};
  while (true) {
    CompleteApi::Response reply;
    co_await CompleteApi::SendRoutine(request, ServerApi::StoreIn(reply));
    const std::optional<std::string> message = Utility::GetCompleteApiErrorString(reply);
    // A code that the server no longer knows has nothing left to complete.
    if (!message || Utility::IsNotFound(reply)) break;
    co_await ReportBeforeRetry(*message, reply.retry_after);
  }
  // Reached only once the server has heard or no longer knows the code. Deleting earlier would
  // leave the next start nothing to resend with.
  MigrationDownloadWork::Delete();
}

engine::Routine SaveDataMigrationControllerFSM::ResendCompletionRoutine() {
  engine::LogInfo("[Migration] The package was applied before the game ended; telling the server again");
  BeginWork("MigrationDownloading_Working");
  co_await CompletionRoutine();
  _workingDialog.Close();
  // The game has been started since the package was applied, so the screens just close. A fresh
  // download ends in Downloaded instead, where the old player is still in memory.
  SetNextState(States::Finish);
}

engine::Routine SaveDataMigrationControllerFSM::ReturnToCodeInput(std::string message) {
  // Deleted before the message is shown, so a game ended while the player reads it does not come
  // back to the same code.
  MigrationDownloadWork::Delete();
  co_await ReportFailure(std::move(message));
  SetNextState(States::DownloadInput);
}

void SaveDataMigrationControllerFSM::InitDownloaded() {
  // No callback and no next state: the machine stays here until the game is ended.
  _noButtonDialog.Open(TextData::GetText("MigrationDownloaded_Description"));
}

}  // namespace game
