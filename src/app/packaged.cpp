#include "app/packaged.h"

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"
#include "game/content/bundles/asset_bundle_manager.h"

namespace app {

using engine::Error;
using engine::Folders;
using engine::Format;

engine::Result<std::shared_ptr<engine::AssetBundle>> OpenPackaged(std::string_view name) {
  const engine::Result<engine::Bytes> archive = engine::files::Read(
      Format("{0}/AssetBundles/{1}/{2}", Folders::Packaged, game::AssetBundleManager::kPlatformName, name));
  if (!archive) return Error{Format("The packaged content is missing ({0}). ./play bakes it.", archive.Message())};
  auto bundle = engine::AssetBundle::Open(*archive);
  if (!bundle) return Error{Format("The packaged {0} is damaged ({1}). ./play bakes it anew.", name, bundle.Message())};
  return bundle;
}

engine::Result<> InstallFont() {
  const auto bundle = OpenPackaged("font");
  if (!bundle) return bundle.Failure();
  const auto font = (*bundle)->Load<engine::Font>("MainFont");
  if (!font) return font.Failure();
  engine::Text::SetFont(*font);
  return {};
}

}  // namespace app
