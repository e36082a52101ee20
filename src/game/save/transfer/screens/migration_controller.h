#pragma once

#include "game/foundation/flow/fsm_host.h"
#include "game/save/transfer/screens/migration_ui_param.h"

namespace game {

/// The screens that move a save to another device or pick one up. `onFinish` is called when they close, which they
/// never do after a transfer has succeeded.
class SaveDataMigrationController final : public FSMHost<> {
 public:
  enum class OpenMode { Null, FirstBoot, FromOption, RestartUploading, RestartUploaded, RestartDownloading };

  /// From the home's options: the player chooses whether to send or to receive.
  static void StartAsOptionWindow(engine::Action onFinish);
  /// On a device without a save: the offer to bring one over.
  static void StartAsFirstMigrationConfirm(engine::Action onFinish);
  /// Takes up a transfer in either direction that an earlier run began. False, and no call, when there is none.
  static bool CheckStartAsRestart(engine::Action onFinish);
  /// The same, for a download only.
  static bool CheckStartAsDownloadRestart(engine::Action onFinish);

  void Declare(engine::Fields& fields) override;

 private:
  static void StartFSMWithMode(OpenMode mode, bool showMask, engine::Action onFinish);

  SaveDataMigrationUIParam _param;
};

}  // namespace game
