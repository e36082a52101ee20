/*
 * Answers requests from the loaded assets, joins those for a bundle already on its way, and
 * otherwise starts a load whose result `OnArrival` stores and hands round. `_reqList` orders the
 * bundles by their latest request and so decides what is evicted.
 */
#include "game/content/bundles/cache_loader.h"

#include "engine/runtime/unused_memory.h"

namespace game {
namespace {

constexpr size_t kMostRequests = 25;
constexpr int kEvictedAtOnce = 10;

}  // namespace

void AssetCache::Load(const std::string& bundle, const std::string& asset, const engine::AssetKind& kind,
                      Request request) {
  if (_terminated) return;
  std::erase(_reqList, bundle);
  _reqList.push_back(bundle);
  if (_reqList.size() > kMostRequests) EvictOldest();

  if (const auto hit = _loadedMap.find(bundle); hit != _loadedMap.end()) return request(hit->second);
  const auto [waiting, isFirst] = _waitingMap.try_emplace(bundle);
  if (!isFirst) return waiting->second.push_back(std::move(request));
  const auto arrive = [this, bundle, request](std::shared_ptr<engine::Asset> loaded) {
    OnArrival(bundle, request, loaded);
  };
  AssetBundleLoader::LoadAsync(bundle, asset, kind, Bind(arrive), /*keep=*/false);
}

AssetCache::Request AssetCache::UntilOvertaken(Request request) {
  // With two requests numbered 1 and 2, the asset for 1 finds the counter at 2 and is not passed
  // on, though the cache still keeps it.
  return Bind([this, request, number = ++_counter](std::shared_ptr<engine::Asset> asset) {
    if (number == _counter) request(std::move(asset));
  });
}

void AssetCache::Terminate() {
  _terminated = true;
  _waitingMap.clear();
  _loadedMap.clear();
  _reqList.clear();
}

// Bundles still loading are passed over and keep their place. With 26 entries, all loaded, the
// oldest 10 go and 16 stay.
void AssetCache::EvictOldest() {
  int evicted = 0;
  for (std::string& bundle : std::exchange(_reqList, {})) {
    if (evicted < kEvictedAtOnce && _loadedMap.erase(bundle) > 0) {
      ++evicted;
    } else {
      _reqList.push_back(std::move(bundle));
    }
  }
  engine::ReleaseUnusedMemory();
}

void AssetCache::OnArrival(const std::string& bundle, const Request& first,
                           const std::shared_ptr<engine::Asset>& asset) {
  if (_terminated) return;
  std::vector<Request> requests = std::move(_waitingMap.extract(bundle).mapped());
  requests.push_back(first);
  // Stored before the callbacks run, so that one which asks for the same bundle at once finds it
  // here instead of loading it again.
  _loadedMap[bundle] = asset;

  // Any of them may terminate or destroy this cache.
  const engine::Lifetime life = Life();
  for (const Request& request : requests) {
    if (life.IsAlive() && !_terminated) request(asset);
  }
}

}  // namespace game
