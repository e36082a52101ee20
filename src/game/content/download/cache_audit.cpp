/*
 * Rebuilds the device's view of its cache from the catalog, the downloaded list and the restart
 * record, then checks the files they vouch for by MD5. Both groups of files go into one list, so a
 * single threaded pass covers them, and the results are split again by position.
 */
#include "game/content/download/cache_audit.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "game/content/download/content_paths.h"

namespace game {
namespace {

using Utils = DownloadAssetBundleUtils;

template <class Record>
Record ReadLocalRecord(const std::string& path, std::uint64_t limit, std::string_view warningWhenDamaged = {}) {
  const engine::Result<std::string> text = engine::files::ReadText(path, limit);
  // A failed read gives an empty record without the warning, which is kept for text that was read
  // but did not parse.
  if (!text) return {};
  engine::Result<Record> record = Record::CreateFromJson(*text);
  if (record) return *std::move(record);
  if (!warningWhenDamaged.empty()) engine::LogWarning(warningWhenDamaged);
  return {};
}

bool IsIntact(const CatalogRecord& record) {
  const engine::Result<engine::Bytes> file =
      engine::files::Read(Utils::GetAssetBundlePath(record._path), Utils::BUNDLE_LIMIT);
  return file && engine::Md5(*file) == record._hash;
}

/// Whether each record's file is whole. The cache is tens of megabytes and the title waits for it, so a few threads
/// share the files.
std::vector<char> AreIntact(const std::vector<const CatalogRecord*>& records) {
  constexpr unsigned kThreads = 4;
  // Not `bool`: `std::vector<bool>` packs neighbours together, so threads writing adjacent results
  // would race.
  std::vector<char> intact(records.size());
  std::atomic<size_t> next = 0;
  const auto check = [&] {
    // The atomic counter hands each index to one thread, and a thread stops at its first index
    // past the end.
    for (size_t i; (i = next++) < records.size();) intact[i] = IsIntact(*records[i]);
  };
  {
    // The inner scope joins the helpers before `intact` is returned.
    std::vector<std::jthread> helpers;
    // Counting from 1 leaves a share for the calling thread: eight cores clamp to 4 and start
    // three helpers, while an unknown count of 0 clamps to 1 and starts none.
    for (unsigned i = 1; i < std::clamp(std::thread::hardware_concurrency(), 1u, kThreads); ++i) {
      helpers.emplace_back(check);
    }
    check();
  }
  return intact;
}

}  // namespace

std::vector<CatalogRecord> ReadAndAuditCache(LocalContent& local, const DownloadAssetBundleCatalog& latest) {
  local.catalog = ReadLocalRecord<DownloadAssetBundleCatalog>(Utils::GetAssetCatalogPath(), Utils::CATALOG_LIMIT);
  local.downloaded =
      ReadLocalRecord<DownloadedAssetSet>(Utils::GetDownloadedAssetListPath(), Utils::DOWNLOADED_LIST_LIMIT);
  const auto restart =
      ReadLocalRecord<DownloadRestartData>(Utils::GetRestartDataPath(), Utils::RESTART_DATA_LIMIT,
                                           "ダウンロード中情報が破損しています...ファイルを無視します");
  // The files that the restart record holds, then those of the latest records that count as downloaded.
  std::vector<const CatalogRecord*> checked;
  for (const CatalogRecord& record : restart.AssetList()) checked.push_back(&record);
  const size_t restarted = checked.size();
  std::vector<const CatalogRecord*> kept;
  for (const CatalogRecord& record : latest.Records()) {
    const CatalogRecord* cached = local.catalog.GetRecord(record._path);
    if (cached && local.downloaded.ContainsAsset(record._path)) {
      // The file is checked against the local catalog's digest, since a file awaiting an update
      // rightly differs from the latest one.
      checked.push_back(cached);
      kept.push_back(&record);
    }
  }
  const std::vector<char> intact = AreIntact(checked);

  local.restart = {};
  for (size_t i = 0; i < restarted; ++i) {
    if (intact[i]) local.restart.RegisterAsset(*checked[i]);
  }
  std::vector<CatalogRecord> damaged;
  for (size_t i = 0; i < kept.size(); ++i) {
    // With two restart files, `kept[0]` has its result at `intact[2]`.
    if (!intact[restarted + i]) damaged.push_back(*kept[i]);
  }
  return damaged;
}

}  // namespace game
