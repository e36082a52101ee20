#pragma once

#include <optional>
#include <string>

#include "game/foundation/flow/fsm.h"
#include "game/save/transfer/migration_work.h"
#include "game/save/transfer/screens/download_windows.h"
#include "game/save/transfer/screens/migration_controller.h"
#include "game/save/transfer/screens/migration_dialogs.h"
#include "game/save/transfer/screens/mode_select_window.h"
#include "game/save/transfer/screens/upload_windows.h"
#include "game/save/transfer/transfer_api.h"

namespace game {

enum class SaveDataMigrationState {
  Idle,
  ModeSelect,
  UploadConfirm,
  UploadInput,
  Uploading,
  Uploaded,  ///< Final, in this run and in every later one.
  DownloadConfirm,
  DownloadInput,
  DownloadSizeInform,
  Downloading,
  Downloaded,  ///< Final: the player starts the game again.
  Finish,
};

/// Leads the player through a transfer. A step that fails shows why and is tried again, without limit.
class SaveDataMigrationControllerFSM final : public FSM<SaveDataMigrationState> {
 public:
  using OpenMode = SaveDataMigrationController::OpenMode;

  /// `parent` owns the machine and runs its routines.
  SaveDataMigrationControllerFSM(engine::Component& parent, const SaveDataMigrationUIParam& param, OpenMode openMode,
                                 engine::Action onFinish);

  void ExecIdle();
  void InitModeSelect();
  void InitUploadConfirm();
  void InitUploadInput();
  void InitUploading() { _parent.StartRoutine(UploadRoutine()); }
  void InitUploaded();
  void InitDownloadConfirm();
  void InitDownloadInput();
  void InitDownloadSizeInform() { _parent.StartRoutine(DownloadSizeInformRoutine()); }
  void InitDownloading() { _parent.StartRoutine(DownloadingRoutine()); }
  void InitDownloaded();
  void InitFinish() { _onFinish(); }

  // These states wait for a window or a routine.
  void ExecModeSelect() {}
  void ExecUploadConfirm() {}
  void ExecUploadInput() {}
  void ExecUploading() {}
  void ExecUploaded() {}
  void ExecDownloadConfirm() {}
  void ExecDownloadInput() {}
  void ExecDownloadSizeInform() {}
  void ExecDownloading() {}
  void ExecDownloaded() {}
  void ExecFinish() {}

 private:
  /// A callback that requests the state.
  engine::Action OnNextState(States state);

  void OnPasswordChosen(std::string password);
  void OnPasswordInvalid();
  void OnCodeEntered(std::string code, std::string password);

  engine::Routine UploadRoutine();
  engine::Routine DownloadSizeInformRoutine();
  engine::Routine DownloadingRoutine();
  /// Tells the server that the package has arrived, until it has heard.
  engine::Routine CompletionRoutine();
  /// Tells it again, for a package applied before the game last ended.
  engine::Routine ResendCompletionRoutine();

  void BeginWork(std::string_view textId);
  /// Puts the message in the working dialog's place until the player has read it.
  engine::Routine ReportFailure(std::string message);
  /// The same, after which the working dialog is back, once the server's wait, if it asked for one, is over.
  engine::Routine ReportBeforeRetry(std::string message, std::int64_t waitSeconds = 0);
  /// Forgets a code that the server does not know, says so, and asks for another.
  engine::Routine ReturnToCodeInput(std::string message);

  /// Logs a failure of this device's own storage, and gives it the form of a failed call.
  static ServerApi::ResponseBase StorageFailure(const std::string& reason);

  engine::Component& _parent;
  OpenMode _open_mode;
  engine::Action _onFinish;
  std::string _workingText;
  SaveDataMigration::MigrationDownloadWork _migrationDownloadWork;
  int _downloadDataDivideCount = 0;

  SaveDataMigration::ModeSelectWindowController _modeSelectWindow;
  SaveDataMigration::AttentionWindowController _attentionWindow;
  SaveDataMigration::PasswordInputWindowController _passwordInputWindow;
  SaveDataMigration::UploadedWindowController _uploadedWindow;
  SaveDataMigration::CodeInputWindowController _codeInputWindow;
  SaveDataMigration::DownloadSizeInformWindowController _downloadSizeInformWindow;
  SaveDataMigration::NoButtonDialogController _noButtonDialog;
  SaveDataMigration::OkButtonDialogController _okButtonDialog;
  SaveDataMigration::YesNoButtonDialogController _ynButtonDialog;
  SaveDataMigration::WorkingDialogController _workingDialog;
};

}  // namespace game
