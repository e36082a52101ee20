/*
 * Starts the state machine behind the transfer screens and holds the helpers that both directions
 * share. ExecIdle turns the open mode into a first state, and from there window callbacks and
 * routines request the next one through SetNextState. The report helpers swap the working dialog
 * for a message, and the retrying one puts back the text that BeginWork stored, so BeginWork has
 * to come first.
 */
#include "game/save/transfer/screens/migration_fsm.h"

#include "game/foundation/text/text_data.h"
#include "game/save/transfer/error_code.h"

namespace game {

SaveDataMigrationControllerFSM::SaveDataMigrationControllerFSM(engine::Component& parent,
                                                               const SaveDataMigrationUIParam& param, OpenMode openMode,
                                                               engine::Action onFinish)
    : _parent(parent),
      _open_mode(openMode),
      _onFinish(std::move(onFinish)),
      _modeSelectWindow(param._modeSelectWindow),
      _attentionWindow(parent, param._attentionWindow),
      _passwordInputWindow(param._passwordInputWindow),
      _uploadedWindow(param._uploadedWindow),
      _codeInputWindow(param._codeInputWindow),
      _downloadSizeInformWindow(param._downloadSizeInformWindow),
      _noButtonDialog(param._noButtonDialog),
      _okButtonDialog(param._okButtonDialog),
      _ynButtonDialog(param._ynButtonDialog),
      _workingDialog(param._workingDialog) {
  FSM_BIND_STATES(Idle, ModeSelect, UploadConfirm, UploadInput, Uploading, Uploaded, DownloadConfirm, DownloadInput,
                  DownloadSizeInform, Downloading, Downloaded, Finish);
}

engine::Action SaveDataMigrationControllerFSM::OnNextState(States state) {
  return Bind([this, state] { SetNextState(state); });
}

void SaveDataMigrationControllerFSM::ExecIdle() {
  switch (_open_mode) {
    // Requests nothing, so the machine stays in Idle.
    case OpenMode::Null:
      return;
    case OpenMode::FirstBoot:
      return SetNextState(States::DownloadConfirm);
    case OpenMode::FromOption:
      return SetNextState(States::ModeSelect);
    case OpenMode::RestartUploading:
      return SetNextState(States::Uploading);
    case OpenMode::RestartUploaded:
      return SetNextState(States::Uploaded);
    // Starts at the size step even if the download had already begun, because that routine loads
    // the record and the number of chunks that Downloading needs.
    case OpenMode::RestartDownloading:
      return SetNextState(States::DownloadSizeInform);
  }
}

void SaveDataMigrationControllerFSM::InitModeSelect() {
  using SelectMode = SaveDataMigration::ModeSelectWindowController::SelectMode;
  const auto onDecide = [this](SelectMode mode) {
    // Receiving skips DownloadConfirm, as the player has just made that choice; sending still
    // passes the attention window.
    SetNextState(mode == SelectMode::Upload ? States::UploadConfirm : States::DownloadInput);
  };
  _modeSelectWindow.Open(Bind(onDecide), OnNextState(States::Finish));
}

void SaveDataMigrationControllerFSM::BeginWork(std::string_view textId) {
  _workingText = TextData::GetText(textId);
  _workingDialog.Open(_workingText);
}

// The message is taken by value, so that the coroutine's frame keeps it alive over the frames it
// waits.
engine::Routine SaveDataMigrationControllerFSM::ReportFailure(std::string message) {
  _workingDialog.Close();
  _okButtonDialog.Open(message);
  while (_okButtonDialog.IsOpen()) co_await engine::NextFrame();
}

// Time spent reading counts towards the server's wait. With a wait of 10 seconds and a message
// closed after 4, the working dialog stays up for about 6 more before the caller tries again;
// closed after 12, or with a wait of 0, there is no further delay.
engine::Routine SaveDataMigrationControllerFSM::ReportBeforeRetry(std::string message, std::int64_t waitSeconds) {
  float waited = 0;
  _okButtonDialog.Open(message);
  _workingDialog.Close();
  while (_okButtonDialog.IsOpen()) {
    co_await engine::NextFrame();
    waited += engine::Time::Delta();
  }
  _workingDialog.Open(_workingText);
  for (; waited < static_cast<float>(waitSeconds); waited += engine::Time::Delta()) co_await engine::NextFrame();
}

// In this form a local failure can go through the same message functions as a server reply.
// Callers use the resulting string without testing it, so this error code must keep having a
// message.
ServerApi::ResponseBase SaveDataMigrationControllerFSM::StorageFailure(const std::string& reason) {
  engine::LogWarning("[Migration] {0}", reason);
  return {.error_code = SaveDataMigration::ErrorCode::ERROR_STORAGE_OPERATION};
}

}  // namespace game
