/*
 * Looks up an item's model name in its master table and loads that model, either directly or
 * through a cache that the caller supplies. The public loaders differ only in table and cache;
 * `WaitForModel` turns one of the cached loads into a routine.
 */
#include "game/content/master/asset_bundle_utils.h"

#include <optional>

#include "engine/core/strings.h"
#include "game/content/master/master.h"

namespace game {
namespace {

template <class Table>
void LoadModel(AssetBundleUtils::ModelCache* cache, int32_t id, const AssetBundleUtils::ModelCallback& callback) {
  const auto record = Table::GetParam(id);
  // An unknown id is answered with null, at once and before this function returns.
  if (!record) return callback(nullptr);
  const std::string model = record->GetModelName();
  if (cache) return cache->Load(engine::ToLower(model), model, callback);
  AssetBundleLoader::LoadAssetAsync<engine::Template>(engine::ToLower(model), model, callback);
}

}  // namespace

void AssetBundleUtils::LoadThrowToy(int32_t id, ModelCallback callback) {
  LoadModel<Master::ThrowToy>(nullptr, id, callback);
}

void AssetBundleUtils::LoadThrowToyCacheLoader(ModelCache& cache, int32_t id, ModelCallback callback) {
  LoadModel<Master::ThrowToy>(&cache, id, callback);
}

void AssetBundleUtils::LoadThrowFlyingDisc(int32_t id, ModelCallback callback) {
  LoadModel<Master::Disc>(nullptr, id, callback);
}

void AssetBundleUtils::LoadThrowFlyingDiscCacheLoader(ModelCache& cache, int32_t id, ModelCallback callback) {
  LoadModel<Master::Disc>(&cache, id, callback);
}

void AssetBundleUtils::LoadCatToyFeather(int32_t id, ModelCallback callback) {
  LoadModel<Master::Feather>(nullptr, id, callback);
}

void AssetBundleUtils::LoadCatToyFeatherCacheLoader(ModelCache& cache, int32_t id, ModelCallback callback) {
  LoadModel<Master::Feather>(&cache, id, callback);
}

// The routine shares ownership of the cache, so the cache lives at least as long as the wait.
engine::Routine AssetBundleUtils::WaitForModel(CacheLoad load, std::shared_ptr<ModelCache> cache, int32_t id,
                                               ModelCallback loaded) {
  // Two levels of emptiness: an empty optional means no answer yet, while a null pointer inside it
  // is an answer without a model. Testing the pointer alone would wait forever on an unknown id.
  const auto answer = std::make_shared<std::optional<std::shared_ptr<engine::Template>>>();
  // The callback shares `answer`, so it still has a place to write if it runs after the routine is
  // gone.
  load(*cache, id, engine::Unowned([answer](std::shared_ptr<engine::Template> model) { *answer = std::move(model); }));
  while (!*answer) co_await engine::NextFrame();
  loaded(**answer);
}

void AssetBundleUtils::LoadWalkwayData(const std::string& id, AssetCallback<engine::DataAsset> callback) {
  AssetBundleLoader::LoadAssetAsync<engine::DataAsset>(engine::ToLower(id), id, std::move(callback));
}

}  // namespace game
