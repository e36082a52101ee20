/*
 * Puts a static front on the download state machine, so that screens can ask for content without
 * holding the controller. Start-up runs the boot download, whose completion creates the title
 * node. The static calls reach the machine through `_instance`; while that is null, requests with
 * a callback finish at once and report that nothing was needed.
 */
#include "game/content/download/download_controller.h"

#include "game/content/content_player.h"
#include "game/content/download/download_fsm.h"
#include "game/content/master/master.h"
#include "game/foundation/flow/event_notifier.h"

namespace game {
namespace {

void CreateTitleController() {
  engine::Node& title = engine::Node::Create("TitleController");
  title.KeepAcrossScenes();
  title.Add("TitleController");
}

}  // namespace

ENGINE_COMPONENT(AssetBundleDLController);

std::unique_ptr<FSMBase> AssetBundleDLController::CreateFSM() { return std::make_unique<AssetBundleDLFSM>(*this); }

void AssetBundleDLController::Start() {
  FSMHost::Start();
  // This must come before the boot download starts, so that the coat is already drawn when the
  // download looks for what to fetch.
  ContentPlayer::Get().DrawFirstCoatIfNew();
  Running<AssetBundleDLFSM>()->StartBootDownload(-1, CreateTitleController);
  // Until this is set, the static functions behave as if no controller ran.
  _instance = this;
}

AssetBundleDLFSM* AssetBundleDLController::Downloads() {
  return _instance ? _instance->Running<AssetBundleDLFSM>() : nullptr;
}

void AssetBundleDLController::StartBootAssetBundleDownloadUI(int sortOrder, engine::Action onFinished) {
  if (AssetBundleDLFSM* downloads = Downloads()) {
    downloads->StartBootDownload(sortOrder, std::move(onFinished));
  } else {
    onFinished();
  }
}

AssetBundleDownloadUIResult AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming timing,
                                                                                     engine::Action onFinished,
                                                                                     bool ignoreStorage) {
  return CheckStartAssetBundleDownloadUI(timing, Parameters(), std::move(onFinished), ignoreStorage);
}

AssetBundleDownloadUIResult AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming timing,
                                                                                     const Parameters& parameters,
                                                                                     engine::Action onFinished,
                                                                                     bool ignoreStorage) {
  if (AssetBundleDLFSM* downloads = Downloads()) {
    return downloads->CheckStartInGameDownload(timing, parameters, std::move(onFinished), ignoreStorage);
  }
  // The callback runs before this function returns, so a caller must be ready for it before
  // asking.
  onFinished();
  return AssetBundleDownloadUIResult::Unnecessary;
}

void AssetBundleDLController::FetchBeforeEntering(AssetBundleDownloadTiming timing, const Parameters& parameters,
                                                  engine::Action onFinished) {
  // `onFinished` is passed as a copy because the retry below still needs it. For results other
  // than a storage error, finishing is left to the check.
  const auto result = CheckStartAssetBundleDownloadUI(timing, parameters, onFinished);
  if (result != AssetBundleDownloadUIResult::StorageError) return;

  // The check has told the player to make room. There is nowhere else to go, so closing that message tries again.
  EventNotifier::AddOneListener(Event::UI_OnOutDialog,
                                engine::Unowned([timing, parameters, onFinished](const EventArg&) {
                                  // The captures are copies, as the caller's `parameters` may be
                                  // gone when the dialog closes. The listener serves one closing;
                                  // if storage is still short, this call registers another, so the
                                  // cycle repeats until the check gives a different result.
                                  FetchBeforeEntering(timing, parameters, onFinished);
                                }));
}

AssetBundleDLController::Parameters AssetBundleDLController::ActiveRoomTheme() {
  const auto active = Master::RoomTheme::GetParam(ContentPlayer::Get().ActiveRoomThemeId());
  // A theme id that the master data does not hold gives an empty list, so the check runs without a
  // theme parameter.
  if (!active) return {};
  return {{AssetBundleDownloadContent::HOME_THEME, active->DeliveryId()}};
}

AssetBundleDownloadUIResult AssetBundleDLController::SimulateCheckStartAssetBundleDownloadUI(
    AssetBundleDownloadTiming timing, const Parameters& parameters, bool ignoreStorage) {
  const AssetBundleDLFSM* downloads = Downloads();
  return downloads ? downloads->SimulateCheckStartInGameDownload(timing, parameters, ignoreStorage)
                   : AssetBundleDownloadUIResult::Unnecessary;
}

void AssetBundleDLController::ShowDamagedContentDialog() {
  // Without a controller no dialog appears, and `ReportDamagedContent` leaves only its log line.
  if (AssetBundleDLFSM* downloads = Downloads()) downloads->ShowDamagedContentDialog();
}

}  // namespace game
