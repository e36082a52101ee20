#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/bundles/load_operations.h"

namespace game {

/// Knows where bundles lie, which are open and who holds them. The game loads through `AssetBundleLoader` instead.
///
/// Every load holds its bundle and all that bundle's dependencies until the matching `UnloadAssetBundle`; a bundle
/// closes when nothing holds it. One that failed to open stays failed for the rest of the run, unless its repair takes
/// it on: the loads that wait for it then go on waiting until it is opened again.
class AssetBundleManager {
 public:
  /// Also the name of the manifest's bundle.
  static constexpr char kPlatformName[] = "Android";
  static constexpr char kManifestName[] = "AssetBundleManifest";

  /// Gives the folder of a bundle that does not lie with the packaged ones.
  using LocationOverride = std::function<std::optional<std::string>(const std::string& bundle)>;
  /// Asked when a bundle cannot be opened, with the reason. It answers whether it mends the file; if it does, it calls
  /// `reopen` once the file has been replaced.
  using Repair = std::function<bool(const std::string& bundle, const std::string& error, engine::Action reopen)>;

  /// Relative to the packaged folder.
  static void SetSourceAssetBundleDirectory(const std::string& folder);
  /// The first that answers decides.
  static void AddLocationOverride(LocationOverride locate);
  /// One at a time; an empty one leaves every failure as it is.
  static void SetRepair(Repair repair);
  /// Of "words.en" and "words.jp", a load of "words" takes the one whose variant comes first here.
  static void SetActiveVariants(std::vector<std::string> variants);

  /// Starts the per-frame step and reads the manifest.
  static void SyncInitialize();
  /// Keeps the old one when the new cannot be read.
  static void ReloadAssetBundleManifest();
  static bool IsLoadedManifest();

  /// Blocks until it is loaded. Null, and logged, after a failure.
  static std::shared_ptr<engine::Asset> LoadAsset(const std::string& bundle, const std::string& asset,
                                                  const engine::AssetKind& kind);
  static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& bundle,
                                                                       const std::string& asset,
                                                                       const engine::AssetKind& kind);
  static std::shared_ptr<AssetBundleLoadLevelOperation> LoadLevelAsync(const std::string& bundle,
                                                                       const std::string& level, bool isAdditive);
  /// Does nothing for a bundle that no load holds.
  static void UnloadAssetBundle(const std::string& bundle);

  /// Null while it or a dependency is not open yet; an error once one of them has failed.
  static engine::Result<const engine::AssetBundle*> GetLoadedAssetBundle(const std::string& bundle);
};

}  // namespace game
