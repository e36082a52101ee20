/*
 * Loads assets and scenes from bundles, either at once or through coroutines on a Courier, whose
 * node outlives scene changes. Finished asset loads queue up in _arrivals until Update hands them
 * to their callbacks, while scene loads call back straight from their coroutine. Bundles listed in
 * downloadAssetList are looked up under the download root. Init must run before LoadSceneAsync,
 * which uses the courier without a test.
 */
#include "game/content/bundles/asset_bundle_loader.h"

#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "game/content/bundles/asset_bundle_manager.h"
#include "game/content/download/catalog.h"
#include "game/content/download/content_paths.h"

namespace game {
namespace {

/// Waits for loads, and hands them over in the order in which they finished.
class Courier final : public engine::Component {
 public:
  // The strings are taken by value because the coroutine outlives the call. The kind is only
  // pointed to and is read after the first wait, so it must stay alive until then.
  engine::Routine AssetRoutine(std::string bundle, std::string asset, const engine::AssetKind* kind,
                               AssetCallback<engine::Asset> callback, bool keep) {
    co_await engine::Until(AssetBundleManager::IsLoadedManifest);
    const auto operation = AssetBundleManager::LoadAssetAsync(bundle, asset, *kind);
    co_await engine::Until([&] { return operation->IsDone(); });
    // The queue shares ownership of the asset, since the callback gets it only after the bundle
    // has been given back below.
    _arrivals.push_back({bundle, callback, operation->GetAsset()});
    // With keep, nothing here gives the bundle back; that is left to the caller.
    if (keep) co_return;
    AssetBundleManager::UnloadAssetBundle(bundle);
  }

  engine::Routine SceneRoutine(std::string bundle, std::string scene, bool additive,
                               engine::Callback<void(std::string)> callback) {
    const auto operation = AssetBundleManager::LoadLevelAsync(bundle, scene, additive);
    co_await engine::Until([&] { return operation->IsDone(); });
    // The bundle stays loaded, and the callback gets its name, which UnloadSceneBundle takes.
    callback(bundle);
  }

 private:
  struct Arrival {
    std::string bundle;
    AssetCallback<engine::Asset> callback;
    std::shared_ptr<engine::Asset> asset;
  };

  void Update() override {
    // The queue is emptied before the first callback runs. An arrival added during a callback
    // therefore can't disturb this loop, and waits for the next Update.
    for (const Arrival& arrival : std::exchange(_arrivals, {})) {
      arrival.callback(arrival.asset);
    }
  }

  std::vector<Arrival> _arrivals;
};

engine::Ref<Courier> courier;
std::set<std::string, std::less<>> downloadAssetList;

std::optional<std::string> OverrideDownloadAssetBundleBaseURL(const std::string& bundle) {
  if (!downloadAssetList.contains(bundle)) return std::nullopt;
  return DownloadAssetBundleUtils::GetAssetBundleRootPath();
}

}  // namespace

void AssetBundleLoader::Init() {
  AssetBundleManager::SetSourceAssetBundleDirectory("/AssetBundles/Android/");
  // Until RegisterDownloadAssetCatalog fills the list, this override answers nullopt for every
  // bundle.
  AssetBundleManager::AddLocationOverride(OverrideDownloadAssetBundleBaseURL);
  AssetBundleManager::SyncInitialize();
  engine::Node& node = engine::Node::Create("AssetBundleLoader");
  node.KeepAcrossScenes();
  courier = node.Add<Courier>();
}

void AssetBundleLoader::RegisterDownloadAssetCatalog(const DownloadAssetBundleCatalog& catalog) {
  // Replaces the whole list, and does so before the reload, so that the override already follows
  // the new catalog.
  downloadAssetList = catalog.CreateAssetList();
  AssetBundleManager::ReloadAssetBundleManifest();
}

std::shared_ptr<engine::Asset> AssetBundleLoader::Load(const std::string& bundle, const std::string& asset,
                                                       const engine::AssetKind& kind) {
  auto loaded = AssetBundleManager::LoadAsset(bundle, asset, kind);
  AssetBundleManager::UnloadAssetBundle(bundle);
  return loaded;
}

void AssetBundleLoader::LoadAsync(const std::string& bundle, const std::string& asset, const engine::AssetKind& kind,
                                  AssetCallback<engine::Asset> callback, bool keep) {
  // Destroy hooks may still ask for things while the program ends.
  if (courier) courier->StartRoutine(courier->AssetRoutine(bundle, asset, &kind, std::move(callback), keep));
}

void AssetBundleLoader::LoadSceneAsync(const std::string& scene, engine::Callback<void(std::string)> callback,
                                       bool additive, std::string bundle) {
  // A scene called "Room" is looked for in the bundle "scene_room".
  if (bundle.empty()) bundle = "scene_" + engine::ToLower(scene);
  courier->StartRoutine(courier->SceneRoutine(std::move(bundle), scene, additive, std::move(callback)));
}

void AssetBundleLoader::UnloadSceneBundle(const std::string& bundle) {
  engine::LogInfo("Unload Scene AssetBundle. {0}", bundle);
  AssetBundleManager::UnloadAssetBundle(bundle);
}

}  // namespace game
