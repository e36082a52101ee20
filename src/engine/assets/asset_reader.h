#pragma once

#include "engine/assets/asset.h"
#include "engine/core/bytes.h"

namespace engine {

class AssetBundle;

/// One file of a bundle, while it is being loaded. A failure that is reported here fails the load.
class AssetReader : public FieldReader {
 public:
  AssetReader(const AssetBundle& bundle, std::string_view name, ByteView bytes)
      : _bundle(bundle), _name(name), _bytes(bytes) {}

  const AssetBundle& Bundle() const { return _bundle; }
  std::string_view Name() const { return _name; }
  ByteView Data() const { return _bytes; }
  Result<Json> ParseJson() const { return Json::Parse(AsText(_bytes)); }

  /// Another asset, by "bundle:Name" or "Name". Null, and reported, when it cannot be loaded.
  template <class T>
  std::shared_ptr<T> Find(std::string_view reference) {
    return std::static_pointer_cast<T>(FindAsset(reference, KindOf<T>()));
  }

  std::shared_ptr<Asset> FindAsset(std::string_view reference, const AssetKind& kind) override;

 private:
  const AssetBundle& _bundle;
  std::string_view _name;
  ByteView _bytes;
};

}  // namespace engine
