/*
 * Fetches the files of _operationTarget, records what was fetched, and mends single bundles that
 * did not open. In a download several fetchers share one FetchQueue while a routine draws
 * progress, saves restart data and shows the errors the queue reports. The catalog and the asset
 * list are written only after the queue has finished, and the restart data is dropped last. A
 * repair uses a queue and restart data of its own, so it can run during a download.
 */
#include <algorithm>

#include "engine/platform/background_task.h"
#include "engine/platform/files.h"
#include "game/content/download/content_paths.h"
#include "game/content/download/download_fsm.h"
#include "game/content/download/download_screen.h"
#include "game/content/download/fetch_queue.h"
#include "game/foundation/text/text_data.h"

namespace game {
namespace {

using engine::Routine;
using engine::Time;
using Utils = DownloadAssetBundleUtils;

constexpr int kFetchers = 5;
constexpr double kRestartSaveSeconds = 5;

}  // namespace

Routine AssetBundleDLFSM::AssetDownloadRoutine() {
  const bool progressShown = _operationTarget.HasDownloadFile();
  if (progressShown) _uiController->OpenProgressUI();
  co_await FetchFilesRoutine();
  // Passing the total as the amount done makes both figures agree at the end, even where the total
  // is rounded up to its smallest shown value.
  ShowProgress(1, _operationTarget.CalcTotalDownloadSizeMB());
  co_await engine::NextFrame();

  // Counted from the full bar, so the writes below use up part of it: with a minimum of 2 seconds
  // and writes taking 0.5, the wait at the end is 1.5.
  const double shownUntil = Time::UnscaledNow() + _uiController->Config().downloadMinimumShowSec;
  // Must come before ToJson below, or the written list would lack the new files.
  _local.downloaded.RegisterDownloaded(_operationTarget);
  if (_latestCatalog) co_await WriteRecordRoutine(Utils::GetAssetCatalogPath(), _latestCatalogJson);
  co_await WriteRecordRoutine(Utils::GetDownloadedAssetListPath(), _local.downloaded.ToJson());
  // Each write above returns only on success. If the game stops before this point, the restart
  // data is still there for the next boot.
  Utils::DeleteLocalFile(Utils::GetRestartDataPath());
  _local.restart = {};
  // Emptying _latestCatalog matters as well: its presence is what marks a boot download in this
  // routine.
  if (_latestCatalog) _local.catalog = *std::exchange(_latestCatalog, std::nullopt);
  _latestCatalogJson.clear();

  if (progressShown) co_await engine::Until([&] { return Time::UnscaledNow() >= shownUntil; });
  SetNextState(_reserveDownloadTiming == AssetBundleDownloadTiming::Boot ? States::SetupAssets : States::Cleanup);
}

Routine AssetBundleDLFSM::FetchFilesRoutine() {
  FetchQueue queue(_operationTarget.TargetFiles(), _local.restart);
  const auto totalBytes = static_cast<float>(_operationTarget.CalcTotalDownloadSizeByte());
  double savedAt = Time::UnscaledNow();
  size_t savedCount = _local.restart.AssetCount();
  for (int i = 0; i < kFetchers; ++i) _controller.StartRoutine(queue.AssetDownloadSubRoutine());

  while (!queue.IsFinished()) {
    const std::uint64_t done = queue.DoneBytes();
    // 30 MB of 40 gives 0.75. A target with nothing to fetch gives 0 instead of dividing by zero.
    ShowProgress(totalBytes > 0 ? std::min(static_cast<float>(done) / totalBytes, 1.0f) : 0, ToMegabytes(done));
    co_await engine::NextFrame();

    // An error dialog is where a player gives up, so what is done is saved before it.
    const std::vector<std::string> errors = queue.ReportedErrors();
    const bool saveIsDue = Time::UnscaledNow() - savedAt > kRestartSaveSeconds || !errors.empty();
    // Without a newly finished file nothing is written and savedAt stays put. If the last save was
    // 8 seconds ago, the next file to finish is saved at once.
    if (saveIsDue && _local.restart.AssetCount() > savedCount) {
      savedAt = Time::UnscaledNow();
      savedCount = _local.restart.AssetCount();
      // Without it some files would only be fetched twice, so a failure is not worth a dialog.
      const auto write = [text = _local.restart.ToJson()] {
        if (const auto written = engine::files::Write(Utils::GetRestartDataPath(), engine::AsBytes(text)); !written) {
          engine::LogWarning("{0}", written.Message());
        }
      };
      // The worker reads only the JSON text captured in `write`, so the fetchers can go on
      // changing _local.restart meanwhile.
      engine::BackgroundTask save(write);
      co_await engine::Until([&] { return save.IsDone(); });
    }
    for (const std::string& code : errors) {
      co_await OpenErrorDialogRoutine(code);
      // Dismissed only after the player has closed the dialog. `errors` is a copy, so changes to
      // the queue's list during the wait do not disturb the loop.
      queue.Dismiss(code);
    }
  }
}

// Repeats until the file is written, with a dialog after each failure, so callers can take the
// record as being on disk.
Routine AssetBundleDLFSM::WriteRecordRoutine(std::string path, std::string text) {
  while (true) {
    engine::Result<> written;
    engine::BackgroundTask write([&] { written = engine::files::Write(path, engine::AsBytes(text)); });
    co_await engine::Until([&] { return write.IsDone(); });
    if (written) co_return;
    engine::LogWarning("{0}", written.Message());
    co_await OpenErrorDialogRoutine(ErrorCodeOf(DownloadFault::CannotWrite));
  }
}

bool AssetBundleDLFSM::Repair(const std::string& bundle, engine::Action reopen) {
  const CatalogRecord* record = _local.catalog.GetRecord(bundle);
  if (!record || !_local.downloaded.ContainsAsset(bundle)) return false;
  // The loads that find it failing while it is fetched wait for the same file.
  if (!_repairing.insert(bundle).second) return true;
  // The record is passed by value because a boot download may replace _local.catalog while the
  // repair runs.
  _controller.StartRoutine(RepairRoutine(*record, std::move(reopen)));
  return true;
}

Routine AssetBundleDLFSM::RepairRoutine(CatalogRecord record, engine::Action reopen) {
  // Its size and digest were right, so the fault is the server's: no message would help before a second try.
  if (_refetches[record._path]++ > 0) co_await AsideErrorDialogRoutine(ErrorCodeOf(DownloadFault::Unopenable));
  Utils::DeleteAssetBundleCache(record._path);
  // Kept apart from _local.restart, which belongs to the download that may be running.
  DownloadRestartData restart;
  FetchQueue queue({{DownloadAssetBundleCatalog::DiffOperation::Update, record}}, restart);
  _controller.StartRoutine(queue.AssetDownloadSubRoutine());
  while (!queue.IsFinished()) {
    co_await engine::NextFrame();
    // Copied because the loop waits for dialogs and dismisses codes as it goes.
    for (const std::string& code : std::vector(queue.ReportedErrors())) {
      co_await AsideErrorDialogRoutine(code);
      queue.Dismiss(code);
    }
  }
  // Must come before reopen. If the new file fails to open too, Repair would find the bundle still
  // listed and start no further fetch.
  _repairing.erase(record._path);
  reopen();
}

void AssetBundleDLFSM::ShowProgress(float ratio, float doneMegabytes) {
  const std::string amounts =
      TextData::Format("AssetBundle_Progress", doneMegabytes, _operationTarget.CalcTotalDownloadSizeMB());
  _uiController->UpdateProgressUI(ratio, TextData::GetText("AssetBundle_Update") + "\n" + amounts);
}

}  // namespace game
