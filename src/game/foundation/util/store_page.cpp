/*
 * Tries the store app's link first and falls back to the web listing, logging each failure.
 */
#include "game/foundation/util/store_page.h"

#include "build_settings.h"
#include "engine/platform/links.h"

namespace game {

void OpenStorePage() {
  const std::string package = build_settings::kPackageName;
  const engine::Result<> opened = engine::OpenLink("market://details?id=" + package);
  if (opened) return;
  engine::LogInfo("StorePage OpenURL Exception:{0}", opened.Message());
  const std::string listing = build_settings::kStoreUrl;
  // Without a listing address the test stops here, so the bare package name is never opened as a
  // link.
  if (listing.empty() || !engine::OpenLink(listing + package)) {
    engine::LogWarning("There is no store to show {0} in", package);
  }
}

}  // namespace game
