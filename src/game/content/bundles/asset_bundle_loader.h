#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/asset.h"
#include "engine/core/callback.h"

namespace game {

class DownloadAssetBundleCatalog;

/// Receives a loaded asset, or null when the load failed; the reason is then in the log.
template <class T>
using AssetCallback = engine::Callback<void(std::shared_ptr<std::type_identity_t<T>>)>;

/// For code that handles every class of asset alike. The result must only be given a `T` or null.
template <class T>
AssetCallback<engine::Asset> Untyped(AssetCallback<T> callback) {
  return engine::Unowned(
      [callback](std::shared_ptr<engine::Asset> asset) { callback(std::static_pointer_cast<T>(asset)); });
}

/// Loads assets and scenes by bundle and name, from the download cache or from what shipped with the program. A bundle
/// is closed again right after a load; its assets live for as long as someone holds them. A screen opens through
/// `OpenScreen` (open_screen.h), which loads its template here.
///
///     AssetBundleLoader::LoadAssetAsync<engine::Texture>("tx_stencil", "Heart", Bind(&CoatPattern::OnShapeLoaded));
class AssetBundleLoader {
 public:
  /// Once, before anything is loaded.
  static void Init();
  /// From now on the bundles that it lists are read from the download cache, the manifest included.
  static void RegisterDownloadAssetCatalog(const DownloadAssetBundleCatalog& catalog);

  /// Blocks the frame until the asset is there.
  template <class T>
  static std::shared_ptr<T> LoadAsset(const std::string& bundle, const std::string& asset) {
    return std::static_pointer_cast<T>(Load(bundle, asset, engine::KindOf<T>()));
  }

  template <class T>
  static void LoadAsset(const std::string& bundle, const std::string& asset, AssetCallback<T> callback, bool async) {
    async ? LoadAssetAsync<T>(bundle, asset, std::move(callback)) : callback(LoadAsset<T>(bundle, asset));
  }

  /// Calls back in a later frame, never inside this call. With `keep_bundle_data` the bundle stays open for good.
  template <class T>
  static void LoadAssetAsync(const std::string& bundle, const std::string& asset, AssetCallback<T> callback,
                             bool keep_bundle_data = false) {
    LoadAsync(bundle, asset, engine::KindOf<T>(), Untyped<T>(std::move(callback)), keep_bundle_data);
  }

  /// The bundle is "scene_" and the scene's name in lower case, unless it is given. It stays open until
  /// `UnloadSceneBundle`, and `callback` receives its name, also when the scene failed to load.
  static void LoadSceneAsync(const std::string& scene, engine::Callback<void(std::string)> callback,
                             bool additive = false, std::string bundle = {});
  static void UnloadSceneBundle(const std::string& bundle);

 private:
  friend class AssetCache;

  static std::shared_ptr<engine::Asset> Load(const std::string& bundle, const std::string& asset,
                                             const engine::AssetKind& kind);
  static void LoadAsync(const std::string& bundle, const std::string& asset, const engine::AssetKind& kind,
                        AssetCallback<engine::Asset> callback, bool keep);
};

}  // namespace game
