#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/content/download/download_selection.h"
#include "game/foundation/flow/fsm.h"

namespace engine {
class ShaderVariantCollection;
}

namespace game {

class AssetBundleDLUIController;

enum class AssetBundleDLState {
  Loading,
  Idle,
  CatalogDownload,
  DownloadSizeInform,
  AssetBundleUpdate,
  SetupAssets,
  Cleanup
};

/// Brings the cache up to date, one download at a time, and never gives up: every failure is shown with its code and
/// tried again. A boot download passes through all the states; a later one has no catalog to fetch and nothing to set
/// up. Beside them it mends the cache: a bundle of it that does not open is fetched again.
class AssetBundleDLFSM final : public FSM<AssetBundleDLState> {
 public:
  using Parameters = std::span<const AssetBundleDownloadTermParameter>;

  /// `controller` owns and steps the machine, runs its routines and parents its screen.
  explicit AssetBundleDLFSM(engine::Component& controller);
  ~AssetBundleDLFSM() override;

  /// `sortOrder` is for this download's screen alone; -1 leaves it as authored.
  void StartBootDownload(int sortOrder, engine::Action onFinished);
  AssetBundleDownloadUIResult CheckStartInGameDownload(AssetBundleDownloadTiming timing, Parameters parameters,
                                                       engine::Action onFinished, bool ignoreStorage);
  AssetBundleDownloadUIResult SimulateCheckStartInGameDownload(AssetBundleDownloadTiming timing, Parameters parameters,
                                                               bool ignoreStorage) const;

  /// Only the first call shows it.
  void ShowDamagedContentDialog();

 private:
  /// Says whether a file from the server could be used.
  using FileReader = std::function<engine::Result<>(const engine::Bytes&)>;

  void ExecCommon();
  void InitLoading();
  void ExecLoading() {}
  void ExecIdle();
  void InitCatalogDownload();
  void ExecCatalogDownload() {}
  void InitDownloadSizeInform();
  void ExecDownloadSizeInform() {}
  void InitAssetBundleUpdate();
  void ExecAssetBundleUpdate() {}
  void FinAssetBundleUpdate();
  void InitSetupAssets();
  void ExecSetupAssets() {}
  void InitCleanup();
  void ExecCleanup() {}

  void InstantiateUI();
  /// A copy of the download screen under the controller; -1 leaves its sort order as authored.
  AssetBundleDLUIController& CopyScreen(int sortOrder) const;
  void DestroyUI();
  engine::Routine MessageRoutine(std::string message, engine::Action onPressed = {});
  engine::Routine OpenErrorDialogRoutine(std::string code);
  /// On a screen of its own, above everything, for what goes on beside the downloads.
  engine::Routine AsideErrorDialogRoutine(std::string code);

  // download_fsm_fetching.cpp
  /// Takes on a bundle of the cache that did not open: the first time it is fetched again without a word; after that
  /// the player is told its code, and closing the message fetches it again. Answers false for any other bundle.
  bool Repair(const std::string& bundle, engine::Action reopen);
  engine::Routine RepairRoutine(CatalogRecord record, engine::Action reopen);

  // download_fsm_catalog.cpp
  engine::Routine CatalogDownloadStateRoutine();
  engine::Routine DownloadConfigFileRoutine(std::string url, FileReader read);
  engine::Routine OpenUpdateRequiredDialogRoutine();
  engine::Routine SelectBootFilesRoutine();
  engine::Routine WaitForStorageRoutine();
  void DispBootDLStorageOverDialog(const std::string& message);

  engine::Routine AssetDownloadRoutine();
  engine::Routine FetchFilesRoutine();
  engine::Routine WriteRecordRoutine(std::string path, std::string text);
  void ShowProgress(float ratio, float doneMegabytes);

  engine::Component& _controller;
  std::string _assetTargetRomVersion;

  std::shared_ptr<engine::Template> _uiTemplate;
  engine::Ref<AssetBundleDLUIController> _uiController;
  int _overrideSortOrder = -1;
  bool _hasToldOfDamage = false;

  AssetBundleDownloadTiming _reserveDownloadTiming = AssetBundleDownloadTiming::Never;
  engine::Action _onFinishDownload;
  DownloadTargetData _operationTarget;

  LocalContent _local;
  std::optional<DownloadAssetBundleCatalog> _latestCatalog;  ///< Only during a boot download.
  std::string _latestCatalogJson;

  std::vector<std::shared_ptr<engine::ShaderVariantCollection>> _preloadShaderVariantCollectionList;

  std::set<std::string> _repairing;
  std::map<std::string, int> _refetches;  ///< Of each bundle that did not open, in this run.
};

}  // namespace game
