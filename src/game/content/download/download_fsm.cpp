/*
 * Steps a download from request to finished content, one state at a time. A caller reserves a
 * timing and a callback, and Idle turns the reservation into a run. A boot run starts with the
 * catalog, from which its _operationTarget is built, while an in-game run arrives with that target
 * computed and starts at the size dialog. Both then fetch their files and end in Cleanup, which
 * clears the reservation and runs the callback. Repairs of cached bundles go on beside the states,
 * through a hook on AssetBundleManager.
 */
#include "game/content/download/download_fsm.h"

#include "engine/platform/application.h"
#include "engine/render/shader_variant_collection.h"
#include "engine/ui/canvas.h"
#include "game/content/bundles/asset_bundle_manager.h"
#include "game/content/bundles/multi_loader.h"
#include "game/content/download/content_paths.h"
#include "game/content/download/download_screen.h"
#include "game/content/download/fetch_queue.h"
#include "game/foundation/debug/development_info.h"
#include "game/foundation/flow/report.h"
#include "game/foundation/text/text_data.h"
#include "game/foundation/util/native_utility.h"

namespace game {
namespace {

using Answer = AssetBundleDownloadUIResult;
using Timing = AssetBundleDownloadTiming;

/// Above the title and its loading overlay.
constexpr int kDamageSortOrder = 3000;

std::string ErrorMessageOf(const std::string& code) {
  // A missing or damaged file on the server is no fault of the player's connection or storage, so it says so.
  return TextData::Format(IsServerContentFault(code) ? "AssetBundle_ServerFault" : "AssetBundle_Error", code);
}

Answer AnswerFor(const DownloadTargetData& target, bool ignoreStorage) {
  if (!target.HasTargetFile()) return Answer::Unnecessary;
  // A target whose files are not fetches needs no space, so it skips the storage check and still
  // counts as a download.
  const bool needsStorage = !ignoreStorage && target.HasDownloadFile();
  if (needsStorage && !NativeUtility::CheckStorageSize(/*showDialog=*/true, target.CalcTotalDownloadSizeByte())) {
    return Answer::StorageError;
  }
  return Answer::BeganDownload;
}

}  // namespace

AssetBundleDLFSM::AssetBundleDLFSM(engine::Component& controller) : _controller(controller) {
  FSM_BIND_STATES(Loading, Idle, CatalogDownload, DownloadSizeInform, AssetBundleUpdate, SetupAssets, Cleanup);
  const engine::Result<AssetVersionConfig> config = LoadAssetVersionConfig();
  DownloadAssetBundleUtils::Setup(config ? config->buildName : DownloadAssetBundleUtils::ASSET_BUILD_NAME_DEFAULT);
  // Without a config the default build name is used and the target version stays empty.
  if (config) _assetTargetRomVersion = config->targetVersion;
  AssetBundleManager::SetRepair([this](const std::string& bundle, const std::string&, engine::Action reopen) {
    return Repair(bundle, std::move(reopen));
  });
}

// The repair hook captures this, so it must not outlive the machine.
AssetBundleDLFSM::~AssetBundleDLFSM() { AssetBundleManager::SetRepair({}); }

// Only reserves the download. ExecIdle picks it up, so a call made during Loading waits until the
// screen template is there.
void AssetBundleDLFSM::StartBootDownload(int sortOrder, engine::Action onFinished) {
  _overrideSortOrder = sortOrder;
  _reserveDownloadTiming = Timing::Boot;
  _onFinishDownload = std::move(onFinished);
}

Answer AssetBundleDLFSM::CheckStartInGameDownload(Timing timing, Parameters parameters, engine::Action onFinished,
                                                  bool ignoreStorage) {
  // With no newer catalog to compare against, the target comes only from the terms of this timing,
  // looked up in the local catalog.
  DownloadTargetData target = CreateDownloadableDiff(timing, parameters, _local, nullptr);
  const Answer answer = AnswerFor(target, ignoreStorage);
  // With nothing to do, onFinished runs before this returns. On StorageError it is dropped and
  // nothing is reserved, so the caller has to ask again.
  if (answer == Answer::Unnecessary) onFinished();
  if (answer == Answer::BeganDownload) {
    _reserveDownloadTiming = timing;
    _operationTarget = std::move(target);
    _onFinishDownload = std::move(onFinished);
  }
  return answer;
}

Answer AssetBundleDLFSM::SimulateCheckStartInGameDownload(Timing timing, Parameters parameters,
                                                          bool ignoreStorage) const {
  return AnswerFor(CreateDownloadableDiff(timing, parameters, _local, nullptr), ignoreStorage);
}

void AssetBundleDLFSM::ShowDamagedContentDialog() {
  // The template is tested first, so a call made before it has loaded does not use up the one
  // showing.
  if (!_uiTemplate || std::exchange(_hasToldOfDamage, true)) return;
  // A separate copy of the screen is used because the download's own message dialog may be open,
  // and an open dialog refuses a second message.
  CopyScreen(kDamageSortOrder)
      .OpenMessageDialog(TextData::GetText("AssetBundle_Damaged"), TextData::GetText("OK"), engine::Application::Quit);
}

void AssetBundleDLFSM::ExecCommon() {
  DevelopmentInfo::DispText(std::string(engine::EnumName(State())), "AssetBundleDL");
}

void AssetBundleDLFSM::InitLoading() {
  const auto onLoaded = [this](std::shared_ptr<engine::Template> screen) {
    if (!screen) engine::Fatal("The download screen is missing from the packaged content; install the game again");
    _uiTemplate = std::move(screen);
    SetNextState(States::Idle);
  };
  AssetBundleLoader::LoadAssetAsync<engine::Template>("ui_assetbundledl", "UIAssetBundleDL", Bind(onLoaded));
}

void AssetBundleDLFSM::ExecIdle() {
  if (_reserveDownloadTiming == Timing::Never) return;
  // An in-game download already has its target from CheckStartInGameDownload. A boot download can
  // only work its target out once the catalog and terms have arrived.
  SetNextState(_reserveDownloadTiming == Timing::Boot ? States::CatalogDownload : States::DownloadSizeInform);
}

void AssetBundleDLFSM::InitCatalogDownload() {
  InstantiateUI();
  _controller.StartRoutine(CatalogDownloadStateRoutine());
}

void AssetBundleDLFSM::InitDownloadSizeInform() {
  InstantiateUI();
  // With nothing to fetch there is no size to confirm, but AssetBundleUpdate must still run to
  // write the records.
  if (!_operationTarget.HasDownloadFile()) return SetNextState(States::AssetBundleUpdate);
  _uiController->OpenDownloadSizeInformDialog(
      TextData::Format("AssetBundle_Check_Confirm", _operationTarget.CalcTotalDownloadSizeMB()),
      TextData::GetText("AssetBundle_WiFi_Alert"), TextData::GetText("OK"),
      Bind([this] { SetNextState(States::AssetBundleUpdate); }));
}

void AssetBundleDLFSM::InitAssetBundleUpdate() { _controller.StartRoutine(AssetDownloadRoutine()); }

// AssetDownloadRoutine moves the new catalog into _local before it asks for the next state, so the
// loads in SetupAssets go by the new catalog.
void AssetBundleDLFSM::FinAssetBundleUpdate() { AssetBundleLoader::RegisterDownloadAssetCatalog(_local.catalog); }

// Reached by boot downloads only. A collection or text asset that fails to load is skipped, so it
// does not hold up the boot.
void AssetBundleDLFSM::InitSetupAssets() {
  const auto addCollection = [this](std::shared_ptr<engine::ShaderVariantCollection> shaders) {
    if (!shaders) return;
    shaders->WarmUp();
    // The list keeps the warmed collections referenced for as long as the machine lives.
    _preloadShaderVariantCollectionList.push_back(std::move(shaders));
  };
  MultiLoader batch;
  batch.Load<engine::ShaderVariantCollection>("preload_shaders", "sv_preload", Bind(addCollection));
  batch.Load<TextParamSO>("text_param", "TextParam", [](std::shared_ptr<TextParamSO> texts) {
    if (texts) TextData::Init(TextData::CurrentLanguage(), *texts);
  });
  batch.OnLoaded(Bind([this] { SetNextState(States::Cleanup); }));
  batch.Start();
}

void AssetBundleDLFSM::InitCleanup() {
  // Cleared before the callback, as the callback may reserve the next download. Clearing it
  // afterwards would wipe out that reservation.
  _reserveDownloadTiming = Timing::Never;
  // The member is emptied before the call for the same reason: a callback stored during the call
  // must survive it.
  std::exchange(_onFinishDownload, {})();
  DestroyUI();
  SetNextState(States::Idle);
}

void AssetBundleDLFSM::InstantiateUI() {
  // A boot download comes here twice, from CatalogDownload and DownloadSizeInform, and keeps the
  // first copy. Taking the sort order resets it to -1, so the next download's screen is left as
  // authored.
  if (!_uiController) _uiController = CopyScreen(std::exchange(_overrideSortOrder, -1));
}

// Needs a loaded template. The caller decides when to destroy the copy, which is otherwise just a
// child of the controller's node.
AssetBundleDLUIController& AssetBundleDLFSM::CopyScreen(int sortOrder) const {
  engine::Node& screen = engine::Instantiate(*_uiTemplate, &_controller.GetNode());
  if (sortOrder >= 0) screen.Get<engine::Canvas>()->SetSortingOrder(sortOrder);
  return *screen.Get<AssetBundleDLUIController>();
}

void AssetBundleDLFSM::DestroyUI() {
  if (_uiController) engine::Destroy(std::exchange(_uiController, {})->GetNode());
}

// The message is taken by value so that the coroutine's frame owns it across the wait. The routine
// ends once the button is pressed.
engine::Routine AssetBundleDLFSM::MessageRoutine(std::string message, engine::Action onPressed) {
  const Report closed;
  const auto close = [closed, onPressed] {
    closed.Send();
    onPressed();
  };
  _uiController->OpenMessageDialog(message, TextData::GetText("OK"), engine::Unowned(close));
  co_await closed;
}

engine::Routine AssetBundleDLFSM::OpenErrorDialogRoutine(std::string code) {
  return MessageRoutine(ErrorMessageOf(code));
}

engine::Routine AssetBundleDLFSM::AsideErrorDialogRoutine(std::string code) {
  // A repair may fail while the machine is still in Loading, before there is a template to copy.
  co_await engine::Until([this] { return _uiTemplate != nullptr; });
  // With a screen of its own, this message can show while the download's dialog is open or while
  // no download is running.
  AssetBundleDLUIController& screen = CopyScreen(kDamageSortOrder);
  const Report closed;
  screen.OpenMessageDialog(ErrorMessageOf(code), TextData::GetText("OK"), closed.Sender());
  co_await closed;
  engine::Destroy(screen.GetNode());
}

}  // namespace game
