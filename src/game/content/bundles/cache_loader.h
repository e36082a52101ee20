#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/content/bundles/asset_bundle_loader.h"

namespace game {

/// All of `CacheLoader` that does not depend on the class of asset.
class AssetCache : public engine::Object {
 public:
  /// Empties the cache for good: no request, earlier or later, is answered any more. Destruction does the same.
  void Terminate();

 protected:
  using Request = AssetCallback<engine::Asset>;

  void Load(const std::string& bundle, const std::string& asset, const engine::AssetKind& kind, Request request);
  /// Makes `request` do nothing once this was called again.
  Request UntilOvertaken(Request request);

 private:
  void EvictOldest();
  void OnArrival(const std::string& bundle, const Request& first, const std::shared_ptr<engine::Asset>& asset);

  /// An entry for each bundle being loaded, with the requests that joined the first.
  std::map<std::string, std::vector<Request>> _waitingMap;
  std::map<std::string, std::shared_ptr<engine::Asset>> _loadedMap;
  std::vector<std::string> _reqList;  ///< Oldest first.
  int _counter = 0;
  bool _terminated = false;
};

/// Keeps the assets that a screen showed last. The key is the bundle alone, so it suits bundles of one asset. A failed
/// load is remembered too.
template <class T>
class CacheLoader final : public AssetCache {
 public:
  /// A hit calls back at once. Requests for a bundle on its way share one load.
  void Load(const std::string& bundle, const std::string& asset, AssetCallback<T> callback) {
    AssetCache::Load(bundle, asset, engine::KindOf<T>(), Untyped<T>(callback));
  }

  /// Likewise, but only the newest such request is answered: for the item under a moving cursor.
  void CountLoad(const std::string& bundle, const std::string& asset, AssetCallback<T> callback) {
    AssetCache::Load(bundle, asset, engine::KindOf<T>(), UntilOvertaken(Untyped<T>(callback)));
  }
};

}  // namespace game
