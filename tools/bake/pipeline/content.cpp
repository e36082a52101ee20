#include "bake/pipeline/content.h"

namespace bake {

Content::Content(const Product& files) : _files(files) {
  // Numbered, so that an asset of an earlier `Content` that someone still holds is not taken for one of this.
  static std::uint32_t edition = 0;
  ++edition;
  for (const auto& [name, bundleFiles] : files.Bundles()) {
    _bundles.push_back(std::make_unique<engine::AssetBundle>(engine::BundleContents{name, bundleFiles, edition}));
  }
}

std::shared_ptr<engine::Asset> Content::Load(std::string_view bundle, std::string_view name,
                                             const engine::AssetKind& kind) const {
  const engine::AssetBundle* open = engine::AssetBundle::FindOpen(bundle);
  if (!open) Refuse("Nothing makes the bundle {0}, for {1}", bundle, name);
  auto asset = open->Load(name, kind);
  if (!asset) throw Refusal(asset.Message());
  return _loaded.emplace_back(*asset);
}

}  // namespace bake
