/*
 * Brings a bundle from its file to a finished load in two stages. An opening reads and unpacks on
 * a background task, of which a shared count allows five at once. A load operation then asks the
 * manager for the open bundle on each `Update` and, once it has it, lets `Take` fetch the asset or
 * start the scene.
 */
#include "game/content/bundles/load_operations.h"

#include "engine/platform/files.h"
#include "engine/scene/scenes.h"
#include "game/content/bundles/asset_bundle_manager.h"
#include "game/content/download/content_paths.h"
#include "game/foundation/debug/debug_log_manager.h"

namespace game {

using engine::Error;
using engine::Result;

namespace {

/// A screen's template and its few pictures, but no sheet of icons.
constexpr std::size_t kMostPicturesDecodedAhead = 8;

Result<engine::BundleContents> ReadBundle(const std::string& path) {
  const Result<engine::Bytes> file = engine::files::Read(path, DownloadAssetBundleUtils::BUNDLE_LIMIT);
  if (!file) return Error{engine::Format("Failed to load {0}", path)};
  Result<engine::BundleContents> contents = engine::UnpackBundle(*file);
  if (!contents) return Error{engine::Format("{0} is not a valid asset bundle. {1}", path, contents.Message())};
  return contents;
}

}  // namespace

AssetBundleOpenFromFileOperation::AssetBundleOpenFromFileOperation(std::string filePath)
    : _filePath(std::move(filePath)) {
  ReqLoadFromFile();
}

AssetBundleOpenFromFileOperation::~AssetBundleOpenFromFileOperation() {
  // A place counts as taken until the operation is destroyed, not just until its read is done; one
  // that never got a reader took none.
  if (_reader) --_loadingCount;
}

void AssetBundleOpenFromFileOperation::ReqLoadFromFile() {
  if (_loadingCount >= LOADING_MAX) return;
  ++_loadingCount;
  _reader.emplace([this] {
    _contents = ReadBundle(_filePath);
    if (_contents) engine::DecodePicturesAhead(*_contents, kMostPicturesDecodedAhead);
  });
}

bool AssetBundleOpenFromFileOperation::Poll() {
  if (!_reader) ReqLoadFromFile();
  return _reader && _reader->IsDone();
}

Result<engine::BundleContents> AssetBundleOpenFromFileOperation::Finish() {
  if (!_reader) return ReadBundle(_filePath);
  _reader->Wait();
  // Moves the result out, so this works once per operation.
  return std::move(_contents);
}

// The manager gives three answers: null means wait, an error is logged and ends the operation, and
// an open bundle goes to `Take`. False means only that no more updates are needed: a level is done
// later, when its scene reports back.
bool AssetBundleLoadOperation::Update() {
  const Result<const engine::AssetBundle*> bundle = AssetBundleManager::GetLoadedAssetBundle(_bundleName);
  if (bundle && !*bundle) return true;
  if (const Result<> taken = bundle ? Take(**bundle) : bundle.Failure(); !taken) {
    engine::LogError("[AssetBundleManager] {0}", taken.Message());
    Finish();
  }
  return false;
}

Result<> AssetBundleLoadAssetOperation::Take(const engine::AssetBundle& bundle) {
  const auto asset = bundle.Load(_assetName, _kind);
  if (!asset) return asset.Failure();
  _asset = *asset;
  Finish();
  return {};
}

Result<> AssetBundleLoadLevelOperation::Take(const engine::AssetBundle& bundle) {
  const auto layout = bundle.Load<engine::SceneLayout>(_levelName);
  if (!layout) return layout.Failure();
  DebugLogManager::startLoadSceneLog(_levelName);
  const engine::SceneMode mode = _isAdditive ? engine::SceneMode::Additive : engine::SceneMode::Single;
  engine::Scenes::Load(_levelName, *layout, mode, Bind([this] { Finish(); }));
  return {};
}

}  // namespace game
