#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/bundles/cache_loader.h"

namespace game {

/// Several loads and steps with one completion. It may be dropped once started. A failed load reports like any other,
/// with null, and an item whose owner is gone still counts.
///
///     MultiLoader batch;
///     batch.Load<engine::Template>("ui_hotel", "UIHotel", Bind(&Hotel::OnScreenLoaded));
///     batch.OnLoaded(Bind(&Hotel::Open));
///     batch.Start();
class MultiLoader {
 public:
  /// Work that calls the action that it is given, once, when it has finished.
  using Step = engine::Callback<void(engine::Action)>;

  /// Without `async`, each `Load` blocks inside `Start`.
  explicit MultiLoader(bool async = true) : _async(async) {}

  /// Runs after the last item's own callback; inside `Start` when nothing is left to wait for.
  void OnLoaded(engine::Action onLoaded) { _onLoaded = std::move(onLoaded); }

  template <class T>
  void Load(std::string bundle, std::string asset, AssetCallback<T> callback) {
    LoadAnywhere(engine::Unowned([=, async = _async](engine::Action done) {
      AssetBundleLoader::LoadAsset<T>(bundle, asset, Then<T>(callback, done), async);
    }));
  }

  /// A cache that is terminated first never answers, and so holds the batch open.
  template <class T>
  void CacheLoad(CacheLoader<T>& cache, std::string bundle, std::string asset, AssetCallback<T> callback) {
    LoadAnywhere(cache.Bind([=, &cache](engine::Action done) { cache.Load(bundle, asset, Then<T>(callback, done)); }));
  }

  void LoadAnywhere(Step step, engine::Action callback = {}) {
    _items.push_back({std::move(step), std::move(callback)});
  }

  /// Starts every item at once, in order.
  void Start() const;

 private:
  struct Item {
    Step step;
    engine::Action callback;
  };

  template <class T>
  static AssetCallback<T> Then(AssetCallback<T> callback, engine::Action done) {
    return engine::Unowned([=](std::shared_ptr<T> asset) {
      callback(std::move(asset));
      done();
    });
  }

  bool _async;
  std::vector<Item> _items;
  engine::Action _onLoaded;
};

}  // namespace game
