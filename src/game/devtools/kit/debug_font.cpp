/*
 * Fetches the developer's font on the first call and keeps that result, even null, for later
 * calls.
 */
#include "game/devtools/kit/debug_font.h"

#include "engine/ui/text/font.h"
#include "game/content/bundles/asset_bundle_loader.h"

namespace game::devtools {

std::shared_ptr<engine::Font> DebugFont() {
  static const std::shared_ptr<engine::Font> font =
      AssetBundleLoader::LoadAsset<engine::Font>("debug_font", "DebugFont");
  return font;
}

}  // namespace game::devtools
