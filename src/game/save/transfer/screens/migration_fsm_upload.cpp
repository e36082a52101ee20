// The old device's side of a transfer.

#include "game/foundation/text/text_data.h"
#include "game/save/files/save_data.h"
#include "game/save/transfer/converter.h"
#include "game/save/transfer/screens/migration_fsm.h"
#include "game/save/transfer/transfer_utility.h"

namespace game {

using SaveDataMigration::Converter;
using SaveDataMigration::MigrationUploadWork;
using SaveDataMigration::UploadApi;
using SaveDataMigration::Utility;
using Self = SaveDataMigrationControllerFSM;

void SaveDataMigrationControllerFSM::InitUploadConfirm() {
  _attentionWindow.Open(OnNextState(States::UploadInput), OnNextState(States::ModeSelect));
}

void SaveDataMigrationControllerFSM::InitUploadInput() {
  _passwordInputWindow.Open(Bind(&Self::OnPasswordChosen), Bind(&Self::OnPasswordInvalid),
                            OnNextState(States::UploadConfirm));
}

// The password window stays open beneath the message and is only covered until that is closed. The
// state does not change.
void SaveDataMigrationControllerFSM::OnPasswordInvalid() {
  _passwordInputWindow.SetCovered(true);
  _okButtonDialog.Open(TextData::GetText("MigrationPasswordInput_Invalid"),
                       Bind([this] { _passwordInputWindow.SetCovered(false); }));
}

void SaveDataMigrationControllerFSM::OnPasswordChosen(std::string password) {
  // Written before anything is sent, with _complete still false, so a game that ends during the
  // upload takes it up again at the next start with the same password.
  const engine::Result<> noted = MigrationUploadWork{._password = std::move(password)}.Write();
  if (noted) return SetNextState(States::Uploading);
  // Reopens the password window by calling Init directly, since the machine has not left
  // UploadInput.
  _okButtonDialog.Open(*Utility::GetUploadApiErrorString(StorageFailure(noted.Message())),
                       Bind(&Self::InitUploadInput));
}

engine::Routine SaveDataMigrationControllerFSM::UploadRoutine() {
  engine::Result<MigrationUploadWork> work = MigrationUploadWork::Read();
  // Without a record there is no password to send, so the screens close.
  if (!work) {
    SetNextState(States::Finish);
    co_return;
  }
  BeginWork("MigrationUploading_Working");
  while (SaveData::IsBusy()) co_await engine::NextFrame();

  // Built only after running saves are done, so that the package does not catch files half
  // written. Building is repeated while it fails; once it succeeds, the same package is sent at
  // each attempt.
  engine::Result<engine::Bytes> package = Converter::CreateUploadBinary();
  for (; !package; package = Converter::CreateUploadBinary()) {
    co_await ReportBeforeRetry(*Utility::GetUploadApiErrorString(StorageFailure(package.Message())));
  }

  const UploadApi::Request request{std::move(*package), work->_password};
  UploadApi::Response reply;
  // Goes round until the server accepts the package, pausing between attempts for as long as the
  // reply asks. There is no way back to an earlier screen from here.
  while (true) {
    co_await UploadApi::SendRoutine(request, ServerApi::StoreIn(reply));
    const std::optional<std::string> message = Utility::GetUploadApiErrorString(reply);
    if (!message) break;
    co_await ReportBeforeRetry(*message, reply.retry_after);
  }

  // The code and its expiry join the password in the record, and _complete makes the next start
  // show them instead of uploading again.
  work->_complete = true;
  work->_migrationCode = reply.backup_code;
  work->_expirationDate = reply.expire_time;
  // Repeated until the disk takes it, because Uploaded reads the code from the file and not from
  // this routine. Moving on after a failed write would show the old record, which has no code.
  for (engine::Result<> noted = work->Write(); !noted; noted = work->Write()) {
    co_await ReportBeforeRetry(*Utility::GetUploadApiErrorString(StorageFailure(noted.Message())));
  }
  _workingDialog.Close();
  SetNextState(States::Uploaded);
}

void SaveDataMigrationControllerFSM::InitUploaded() {
  // Read from disk so that one path serves both an upload just finished and a later start, which
  // comes here without running UploadRoutine.
  const engine::Result<MigrationUploadWork> work = MigrationUploadWork::Read();
  if (!work) return SetNextState(States::Finish);
  _uploadedWindow.Open(work->_migrationCode, work->_password, work->CalcExpirationLocalDate());
}

}  // namespace game
