#pragma once

#include <vector>

#include "game/content/download/download_selection.h"

namespace game {

/// Reads the device's records into `local`, all but the terms; one that is absent or unreadable counts as empty.
/// Then checks the cached files against them. Files that are gone or damaged are struck from the restart record, and
/// those that counted as downloaded are returned as `latest` lists them, to be fetched again.
/// It reads the whole cache, so it belongs on a worker thread.
std::vector<CatalogRecord> ReadAndAuditCache(LocalContent& local, const DownloadAssetBundleCatalog& latest);

}  // namespace game
