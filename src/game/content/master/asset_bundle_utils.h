#pragma once

#include <cstdint>
#include <string>

#include <memory>

#include "engine/assets/data_asset.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/content/bundles/cache_loader.h"

namespace game {

/// Loads a toy's model by its master id. An id that the table lacks calls back at once, with null.
class AssetBundleUtils {
 public:
  using ModelCache = CacheLoader<engine::Template>;
  using ModelCallback = AssetCallback<engine::Template>;
  using CacheLoad = void (*)(ModelCache& cache, int32_t id, ModelCallback callback);

  static void LoadThrowToy(int32_t id, ModelCallback callback);
  static void LoadThrowToyCacheLoader(ModelCache& cache, int32_t id, ModelCallback callback);
  static void LoadThrowFlyingDisc(int32_t id, ModelCallback callback);
  static void LoadThrowFlyingDiscCacheLoader(ModelCache& cache, int32_t id, ModelCallback callback);
  static void LoadCatToyFeather(int32_t id, ModelCallback callback);
  static void LoadCatToyFeatherCacheLoader(ModelCache& cache, int32_t id, ModelCallback callback);
  /// A routine that loads the model `id` with `load` through `cache`, waits a frame at a time for it, and hands it, or
  /// null, to `loaded`. It holds the cache while it waits.
  static engine::Routine WaitForModel(CacheLoad load, std::shared_ptr<ModelCache> cache, int32_t id,
                                      ModelCallback loaded);

  /// A walk table, which lies alone in the bundle of its name.
  static void LoadWalkwayData(const std::string& id, AssetCallback<engine::DataAsset> callback);
};

}  // namespace game
