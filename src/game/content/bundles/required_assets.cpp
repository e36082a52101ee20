/*
 * Logs a missing asset, shows the damaged-content dialog, and withholds a batch's completion once
 * any asset has failed.
 */
#include "game/content/bundles/required_assets.h"

#include "game/content/download/download_controller.h"

namespace game {

void ReportDamagedContent(const std::string& bundle, const std::string& asset) {
  engine::LogError("The game cannot go on without {0} of the bundle {1}", asset, bundle);
  AssetBundleDLController::ShowDamagedContentDialog();
}

void RequiredAssets::Start(engine::Action onLoaded) {
  _batch.OnLoaded(engine::Unowned([damaged = _damaged, onLoaded] {
    // Asked when the batch completes, so a failure sent during loading counts.
    if (!damaged.HasCome()) onLoaded();
  }));
  _batch.Start();
}

}  // namespace game
