/*
 * Loads assets out of open bundles and shares those that someone still holds. One library for the
 * whole program lists the open bundles and remembers loaded assets by weak pointer. `Load` wraps
 * `LoadOrShare` with the type check and the error's place; a loader that meets a reference comes
 * back into `Load` through its `AssetReader`.
 */
#include "engine/assets/asset_bundle.h"

#include "engine/assets/asset_reader.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

// The weak pointer lets an asset die with its last holder; the next request then loads it anew.
struct LoadedAsset {
  std::weak_ptr<Asset> asset;
  bool isLoading = false;
};

struct Library {
  std::vector<const AssetBundle*> openBundles;
  std::map<std::pair<std::string, std::type_index>, LoadedAsset> assets;
};

/// Never destroyed, since statics hold bundles.
Library& TheLibrary() {
  static Library& library = *new Library;
  return library;
}

}  // namespace

// `_contents` is declared before `_decoded`, so it is filled first and the pictures can then be
// moved out of it.
AssetBundle::AssetBundle(BundleContents contents)
    : _contents(std::move(contents)), _decoded(std::exchange(_contents.decoded, {})) {
  TheLibrary().openBundles.push_back(this);
}

AssetBundle::~AssetBundle() { std::erase(TheLibrary().openBundles, this); }

Result<std::shared_ptr<AssetBundle>> AssetBundle::Open(ByteView archive) {
  auto contents = UnpackBundle(archive);
  if (!contents) return contents.Failure();
  return std::make_shared<AssetBundle>(*std::move(contents));
}

const AssetBundle* AssetBundle::FindOpen(std::string_view name) {
  const auto& open = TheLibrary().openBundles;
  const auto found = std::ranges::find(open.rbegin(), open.rend(), name, &AssetBundle::Name);
  return found == open.rend() ? nullptr : *found;
}

const Bytes* AssetBundle::File(std::string_view fileName) const {
  const auto found = _contents.files.find(fileName);
  return found == _contents.files.end() ? nullptr : found->second.get();
}

// Extracting drops the bundle's own copy, so a second call for the file gets nothing.
std::optional<Image> AssetBundle::TakeDecoded(const Bytes* file) const {
  auto found = _decoded.extract(file);
  if (!found) return std::nullopt;
  return std::move(found.mapped());
}

// For ".glb", "Walk.clips.glb" has its first full stop at 4 but its suffix at 10, so it is
// skipped; for ".clips.glb" both are 4 and it gives "Walk".
std::vector<std::string> AssetBundle::AssetNames(std::string_view suffix) const {
  std::vector<std::string> names;
  for (const auto& [file, bytes] : _contents.files) {
    // The suffix is all that follows the name: Walk.clips.glb is no model.
    if (file.ends_with(suffix) && file.find('.') == file.size() - suffix.size()) {
      names.push_back(file.substr(0, file.size() - suffix.size()));
    }
  }
  return names;
}

Result<std::shared_ptr<Asset>> AssetBundle::Load(std::string_view name, const AssetKind& kind) const {
  auto asset = LoadOrShare(name, kind);
  // Kinds that share a loader share entries, so the asset found may be of another class. The cast
  // in the `Load` template relies on this check.
  if (asset && kind.suits(**asset)) return asset;
  const std::string place = Format("{0}:{1}{2}: ", Name(), name, kind.suffix);
  // Each line of a message gets the place in front, so errors from nested loads show the whole
  // chain of references.
  return Error{place + (asset ? "it is of another type" : ReplaceAll(asset.Message(), "\n", "\n" + place))};
}

Result<std::shared_ptr<Asset>> AssetBundle::LoadOrShare(std::string_view name, const AssetKind& kind) const {
  const auto file = _contents.files.find(std::string(name).append(kind.suffix));
  if (file == _contents.files.end()) return Error{"there is no such asset"};

  // The edition keeps an updated bundle from being given assets of the old one. The reference
  // stays valid while nested loads add entries, since a `std::map` does not move its elements.
  LoadedAsset& loaded = TheLibrary().assets[{Format("{0}:{1}:{2}", Name(), _contents.edition, name), kind.loadedType}];
  if (auto shared = loaded.asset.lock()) return shared;
  // When A refers to B and B to A, the second request for A ends here instead of recursing
  // forever.
  if (loaded.isLoading) return Error{"it refers to itself"};

  AssetReader reader(*this, name, file->second);
  loaded.isLoading = true;
  auto asset = kind.load(reader);
  // Cleared before any return, so that a failed load can be tried again.
  loaded.isLoading = false;
  // A failure reported to the reader counts even when the loader returned an asset.
  if (const Result<> outcome = reader.Outcome(); !outcome) return outcome.Failure();
  if (!asset) return asset;

  // Stored before `OnLoaded`, so a request for the same asset from there shares it.
  loaded.asset = *asset;
  (*asset)->SetName(std::string(name));
  (*asset)->OnLoaded();
  return asset;
}

}  // namespace engine
