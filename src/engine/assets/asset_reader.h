#pragma once

#include <memory>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/assets/image.h"
#include "engine/core/bytes.h"

namespace engine {

class AssetBundle;

/// One file of a bundle, while it is being loaded. A failure that is reported here fails the load.
class AssetReader : public FieldReader {
 public:
  AssetReader(const AssetBundle& bundle, std::string_view name, std::shared_ptr<const Bytes> bytes)
      : _bundle(bundle), _name(name), _bytes(std::move(bytes)) {}

  const AssetBundle& Bundle() const { return _bundle; }
  std::string_view Name() const { return _name; }
  ByteView Data() const { return *_bytes; }
  /// The file itself, for an asset that keeps it: it is shared with the bundle instead of copied.
  const std::shared_ptr<const Bytes>& SharedData() const { return _bytes; }
  /// The file's picture, when the thread that read the bundle has decoded it already; only the first load gets it.
  std::optional<Image> TakeDecodedPicture() const;
  Result<Json> ParseJson() const { return Json::Parse(AsText(*_bytes)); }

  /// Another asset, by "bundle:Name" or "Name". Null, and reported, when it cannot be loaded.
  template <class T>
  std::shared_ptr<T> Find(std::string_view reference) {
    return std::static_pointer_cast<T>(FindAsset(reference, KindOf<T>()));
  }

  std::shared_ptr<Asset> FindAsset(std::string_view reference, const AssetKind& kind) override;

 private:
  const AssetBundle& _bundle;
  std::string_view _name;
  std::shared_ptr<const Bytes> _bytes;
};

}  // namespace engine
