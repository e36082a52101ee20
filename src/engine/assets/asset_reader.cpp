/*
 * Resolves the references that a file makes while it loads, and reports those that fail to the
 * reader, which fails the load.
 */
#include "engine/assets/asset_reader.h"

#include "engine/assets/asset_bundle.h"

namespace engine {

std::optional<Image> AssetReader::TakeDecodedPicture() const { return _bundle.TakeDecoded(_bytes.get()); }

std::shared_ptr<Asset> AssetReader::FindAsset(std::string_view reference, const AssetKind& kind) {
  const AssetBundle* bundle = &_bundle;
  if (const size_t colon = reference.find(':'); colon != reference.npos) {
    const std::string_view bundleName = reference.substr(0, colon);
    // A reference by the bundle's own name stays in this very bundle, even if another of that name
    // was opened later.
    if (bundleName != _bundle.Name()) bundle = AssetBundle::FindOpen(bundleName);
    if (!bundle) {
      Fail(Format("no bundle {0} is open, for {1}", bundleName, reference));
      return nullptr;
    }
    reference.remove_prefix(colon + 1);
  } else if (auto builtIn = kind.builtIn(reference)) {
    // Built-ins win over the bundle's own assets for a bare name; a reference with a colon does
    // not look at them.
    return builtIn;
  }

  auto asset = bundle->Load(reference, kind);
  if (asset) return *std::move(asset);
  Fail(asset.Message());
  return nullptr;
}

}  // namespace engine
