#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/bundle_archive.h"

namespace engine {

/// An open bundle: while it lives, the assets of other bundles can refer to its own. Loading an asset that someone
/// still holds gives that same asset. Main thread only.
class AssetBundle {
 public:
  explicit AssetBundle(BundleContents contents);
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  static Result<std::shared_ptr<AssetBundle>> Open(ByteView archive);
  /// The one opened last, if several have the name.
  static const AssetBundle* FindOpen(std::string_view name);

  const std::string& Name() const { return _contents.name; }
  /// Null when the bundle has no such file.
  const Bytes* File(std::string_view fileName) const;
  /// The picture that `file`, one of its own, was decoded into ahead, once: the first to load it takes it.
  std::optional<Image> TakeDecoded(const Bytes* file) const;
  /// The names of the files that end in `suffix`, without it, sorted.
  std::vector<std::string> AssetNames(std::string_view suffix) const;

  /// The error names bundle, asset and field.
  template <class T>
  Result<std::shared_ptr<T>> Load(std::string_view name) const {
    auto asset = Load(name, KindOf<T>());
    if (!asset) return asset.Failure();
    return std::static_pointer_cast<T>(*std::move(asset));
  }

  Result<std::shared_ptr<Asset>> Load(std::string_view name, const AssetKind& kind) const;

 private:
  Result<std::shared_ptr<Asset>> LoadOrShare(std::string_view name, const AssetKind& kind) const;

  BundleContents _contents;
  /// Those of `_contents.decoded` that no load has taken yet.
  mutable std::map<const Bytes*, Image> _decoded;
};

}  // namespace engine
