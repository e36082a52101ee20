#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "engine/core/object.h"
#include "engine/platform/background_task.h"

namespace game {

/// Reads and unpacks one bundle's file off the main thread.
class AssetBundleOpenFromFileOperation {
 public:
  /// At most this many files are read at a time; the others wait.
  static constexpr int LOADING_MAX = 5;

  /// Starts at once if a reader is free.
  explicit AssetBundleOpenFromFileOperation(std::string filePath);
  ~AssetBundleOpenFromFileOperation();

  /// True when `Finish` would not block.
  bool Poll();
  /// Waits for the reader, or reads here and now if none has started.
  engine::Result<engine::BundleContents> Finish();

  const std::string& FilePath() const { return _filePath; }

 private:
  void ReqLoadFromFile();

  static inline int _loadingCount = 0;

  std::string _filePath;
  engine::Result<engine::BundleContents> _contents = engine::Error{};
  std::optional<engine::BackgroundTask> _reader;
};

/// Takes something out of a bundle, once that and its dependencies are open. A failure is logged and ends it.
class AssetBundleLoadOperation : public engine::Object {
 public:
  explicit AssetBundleLoadOperation(std::string bundleName) : _bundleName(std::move(bundleName)) {}

  /// True while it still waits for its bundles.
  bool Update();
  bool IsDone() const { return _done; }

 protected:
  /// Calls `Finish`, now or later, unless it fails.
  virtual engine::Result<> Take(const engine::AssetBundle& bundle) = 0;
  void Finish() { _done = true; }

 private:
  std::string _bundleName;
  bool _done = false;
};

class AssetBundleLoadAssetOperation final : public AssetBundleLoadOperation {
 public:
  AssetBundleLoadAssetOperation(std::string bundleName, std::string assetName, const engine::AssetKind& kind)
      : AssetBundleLoadOperation(std::move(bundleName)), _assetName(std::move(assetName)), _kind(kind) {}

  /// Null until it is done, and after a failure.
  const std::shared_ptr<engine::Asset>& GetAsset() const { return _asset; }

 private:
  engine::Result<> Take(const engine::AssetBundle& bundle) override;

  std::string _assetName;
  const engine::AssetKind& _kind;
  std::shared_ptr<engine::Asset> _asset;
};

class AssetBundleLoadLevelOperation final : public AssetBundleLoadOperation {
 public:
  AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive)
      : AssetBundleLoadOperation(std::move(bundleName)), _levelName(std::move(levelName)), _isAdditive(isAdditive) {}

 private:
  engine::Result<> Take(const engine::AssetBundle& bundle) override;

  std::string _levelName;
  bool _isAdditive;
};

}  // namespace game
