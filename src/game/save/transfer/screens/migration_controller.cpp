/*
 * Opens the transfer screens in a given mode and takes them down again. The static entry points
 * choose the mode, two of them from the work files on disk, and all meet in StartFSMWithMode,
 * which loads the screen and gives it a state machine. When that machine finishes, the screen's
 * node is destroyed and the caller's callback runs.
 */
#include "game/save/transfer/screens/migration_controller.h"

#include "engine/scene/node.h"
#include "game/content/bundles/open_screen.h"
#include "game/save/transfer/screens/migration_fsm.h"

namespace game {

using SaveDataMigration::MigrationDownloadWork;
using SaveDataMigration::MigrationUploadWork;

ENGINE_COMPONENT(SaveDataMigrationController);

void SaveDataMigrationController::Declare(engine::Fields& fields) { fields.Required("_param", _param); }

void SaveDataMigrationController::StartAsOptionWindow(engine::Action onFinish) {
  StartFSMWithMode(OpenMode::FromOption, /*showMask=*/false, std::move(onFinish));
}

void SaveDataMigrationController::StartAsFirstMigrationConfirm(engine::Action onFinish) {
  StartFSMWithMode(OpenMode::FirstBoot, /*showMask=*/true, std::move(onFinish));
}

bool SaveDataMigrationController::CheckStartAsRestart(engine::Action onFinish) {
  // An upload record goes before a download record. It is read and not just looked for, because
  // _complete decides between sending again and showing the code.
  const auto upload = MigrationUploadWork::Read();
  if (!upload) return CheckStartAsDownloadRestart(std::move(onFinish));
  const OpenMode mode = upload->_complete ? OpenMode::RestartUploaded : OpenMode::RestartUploading;
  StartFSMWithMode(mode, /*showMask=*/true, std::move(onFinish));
  return true;
}

bool SaveDataMigrationController::CheckStartAsDownloadRestart(engine::Action onFinish) {
  // Existence is enough here, since the state machine reads the record itself and falls back to
  // code input if it cannot.
  if (!MigrationDownloadWork::Exists()) return false;
  StartFSMWithMode(OpenMode::RestartDownloading, /*showMask=*/true, std::move(onFinish));
  return true;
}

void SaveDataMigrationController::StartFSMWithMode(OpenMode mode, bool showMask, engine::Action onFinish) {
  const auto open = [mode, showMask, onFinish](SaveDataMigrationController* screens) {
    // Without a screen no state machine will ever finish, so the caller is released at once.
    if (!screens) return onFinish();
    auto& host = *screens;
    const auto close = [&host, onFinish] {
      engine::Destroy(host.GetNode());
      onFinish();
    };
    host.Run(std::make_unique<SaveDataMigrationControllerFSM>(host, host._param, mode, host.Bind(close)));
    host._param._maskImage->SetActive(showMask);
  };
  OpenScreen<SaveDataMigrationController>("ui_takeovercode", "TakeOverCode", engine::Unowned(open));
}

}  // namespace game
