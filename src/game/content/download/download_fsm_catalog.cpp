/*
 * Prepares a boot download: fetches the remote parameters, the catalog and the terms in turn,
 * audits the cache against the new catalog, and leaves the list of files in _operationTarget. Each
 * config file is requested until its reader accepts it, so a later step can rely on the earlier
 * ones having succeeded. The new catalog stays in _latestCatalog, apart from _local.catalog, until
 * the files it names have been fetched.
 */
#include "build_settings.h"
#include "engine/platform/http.h"
#include "game/content/download/cache_audit.h"
#include "game/content/download/content_paths.h"
#include "game/content/download/download_fsm.h"
#include "game/content/download/download_screen.h"
#include "game/content/download/fetch_queue.h"
#include "game/content/download/remote_parameters.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/flow/heard.h"
#include "game/foundation/server_api/error_code.h"
#include "game/foundation/text/text_data.h"
#include "game/foundation/util/native_utility.h"
#include "game/foundation/util/store_page.h"

namespace game {

using engine::Bytes;
using engine::Result;
using engine::Routine;
using Utils = DownloadAssetBundleUtils;

Routine AssetBundleDLFSM::CatalogDownloadStateRoutine() {
  // This reader accepts whatever body arrives, so only a failed request repeats the step.
  const FileReader readParameters = [](const Bytes& file) -> Result<> {
    RemoteParametersUtility::Setup(file);
    CloudStorageUtils::Setup();
    return {};
  };
  co_await DownloadConfigFileRoutine(Utils::GenerateRemoteParametersUrl(), readParameters);
  if (IsRequireApplicationUpdate(build_settings::kVersion)) co_await OpenUpdateRequiredDialogRoutine();

  const FileReader readCatalog = [this](const Bytes& file) -> Result<> {
    // The size is checked before parsing, so an oversized body is never handed to the JSON reader.
    if (file.size() > Utils::CATALOG_LIMIT) return engine::Error{"It is larger than any catalog may be"};
    auto catalog = DownloadAssetBundleCatalog::CreateFromJson(engine::AsText(file));
    if (!catalog) return catalog.Failure();
    _latestCatalog = *std::move(catalog);
    // The text is kept as received because AssetDownloadRoutine writes it to disk once the files
    // are in place.
    _latestCatalogJson = engine::AsText(file);
    return {};
  };
  co_await DownloadConfigFileRoutine(Utils::GenerateAssetCatalogUrl(_assetTargetRomVersion), readCatalog);

  const FileReader readTerms = [this](const Bytes& file) -> Result<> {
    auto terms = DownloadTermsData::CreateFromJson(engine::AsText(file));
    if (!terms) return terms.Failure();
    _local.terms = *std::move(terms);
    return {};
  };
  co_await DownloadConfigFileRoutine(Utils::GenerateAssetDownloadTermsUrl(_assetTargetRomVersion), readTerms);

  co_await SelectBootFilesRoutine();
  if (_operationTarget.HasDownloadFile()) co_await WaitForStorageRoutine();
  SetNextState(States::DownloadSizeInform);
}

// Returns only when `read` has accepted a body. A failed request and a refused body each show
// their code, and closing the dialog starts a fresh request. Both parameters are copies, since the
// routine outlives the call that started it.
Routine AssetBundleDLFSM::DownloadConfigFileRoutine(std::string url, FileReader read) {
  while (true) {
    engine::HttpRequest request(url);
    co_await engine::Until([&] { return request.IsDone(); });
    if (request.Result() != engine::HttpRequest::Outcome::Success) {
      co_await OpenErrorDialogRoutine(ErrorCode::AssetBundle_NetworkHttpError(request));
      continue;
    }
    const Result<> outcome = read(request.Body());
    if (outcome) co_return;
    engine::LogError("{0} is refused: {1}", url, outcome.Message());
    co_await OpenErrorDialogRoutine(ErrorCodeOf(DownloadFault::Unreadable));
  }
}

// Never returns: pressing OK opens the store page and the message comes up again. The catalog
// steps after it are therefore not reached by an outdated application.
Routine AssetBundleDLFSM::OpenUpdateRequiredDialogRoutine() {
  while (true) co_await MessageRoutine(TextData::GetText("UpdateRequired"), OpenStorePage);
}

Routine AssetBundleDLFSM::SelectBootFilesRoutine() {
  // The worker has copies of its own, as the machine may be destroyed before this routine is.
  LocalContent local{.terms = _local.terms};
  const DownloadAssetBundleCatalog latest = *_latestCatalog;
  std::vector<CatalogRecord> damaged;
  engine::BackgroundTask audit([&] { damaged = ReadAndAuditCache(local, latest); });
  co_await engine::Until([&] { return audit.IsDone(); });

  // Replaced only after the audit is done, so the rest of the machine does not see a half-read
  // cache.
  _local = std::move(local);
  _operationTarget = CreateDownloadableDiff(AssetBundleDownloadTiming::Boot, {}, _local, &latest);
  for (const CatalogRecord& record : damaged) {
    // RegisterFile ignores a path it already has, so a damaged file that the diff also lists is
    // fetched once.
    _operationTarget.RegisterFile({DownloadAssetBundleCatalog::DiffOperation::Update, record}, _local.restart);
  }
}

// Holds the boot until the files fit. A failed check raises UI_DispPopUpDialog, the listener shows
// its message on the download screen, and closing that sends UI_OnOutDialog, which `closed` is
// waiting for. Then the space is measured again.
Routine AssetBundleDLFSM::WaitForStorageRoutine() {
  constexpr float kSecondsBetweenChecks = 0.1f;
  const EventNotifier::Listener showMessage = Bind(&AssetBundleDLFSM::DispBootDLStorageOverDialog);
  EventNotifier::AddListener(Event::UI_DispPopUpDialog, showMessage);
  while (!NativeUtility::CheckStorageSize(/*showDialog=*/true, _operationTarget.CalcTotalDownloadSizeByte())) {
    const Heard closed(Event::UI_OnOutDialog);
    co_await engine::Until([&] { return static_cast<bool>(closed); });
    // The dialog sends its event before it hides itself, and it refuses to open while showing, so
    // the next check waits a little.
    co_await engine::Seconds(kSecondsBetweenChecks);
  }
  // The download screen goes away in Cleanup, so later pop-ups must not be sent to it.
  EventNotifier::RemoveListener(Event::UI_DispPopUpDialog, showMessage);
}

void AssetBundleDLFSM::DispBootDLStorageOverDialog(const std::string& message) {
  _uiController->OpenMessageDialog(message, TextData::GetText("OK"),
                                   [] { EventNotifier::Notify(Event::UI_OnOutDialog); });
}

}  // namespace game
