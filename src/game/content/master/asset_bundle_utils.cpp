#include "game/content/master/asset_bundle_utils.h"

#include "engine/core/strings.h"
#include "game/content/master/master.h"

namespace game {
namespace {

template <class Table>
void LoadModel(AssetBundleUtils::ModelCache* cache, int32_t id, const AssetBundleUtils::ModelCallback& callback) {
  const auto record = Table::GetParam(id);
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

void AssetBundleUtils::LoadWalkwayData(const std::string& id, AssetCallback<engine::DataAsset> callback) {
  AssetBundleLoader::LoadAssetAsync<engine::DataAsset>(engine::ToLower(id), id, std::move(callback));
}

}  // namespace game
