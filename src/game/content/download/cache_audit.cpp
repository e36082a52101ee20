#include "game/content/download/cache_audit.h"

#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "game/content/download/content_paths.h"

namespace game {
namespace {

using Utils = DownloadAssetBundleUtils;

template <class Record>
Record ReadLocalRecord(const std::string& path, std::string_view warningWhenDamaged = {}) {
  const engine::Result<std::string> text = engine::files::ReadText(path);
  if (!text) return {};
  engine::Result<Record> record = Record::CreateFromJson(*text);
  if (record) return *std::move(record);
  if (!warningWhenDamaged.empty()) engine::LogWarning(warningWhenDamaged);
  return {};
}

bool IsIntact(const CatalogRecord& record) {
  const engine::Result<engine::Bytes> file = engine::files::Read(Utils::GetAssetBundlePath(record._path));
  return file && engine::Md5(*file) == record._hash;
}

}  // namespace

std::vector<CatalogRecord> ReadAndAuditCache(LocalContent& local, const DownloadAssetBundleCatalog& latest) {
  local.catalog = ReadLocalRecord<DownloadAssetBundleCatalog>(Utils::GetAssetCatalogPath());
  local.downloaded = ReadLocalRecord<DownloadedAssetSet>(Utils::GetDownloadedAssetListPath());
  const auto restart = ReadLocalRecord<DownloadRestartData>(
      Utils::GetRestartDataPath(), "ダウンロード中情報が破損しています...ファイルを無視します");
  local.restart = {};
  for (const CatalogRecord& record : restart.AssetList()) {
    if (IsIntact(record)) local.restart.RegisterAsset(record);
  }

  std::vector<CatalogRecord> damaged;
  for (const CatalogRecord& record : latest.Records()) {
    const CatalogRecord* cached = local.catalog.GetRecord(record._path);
    if (cached && local.downloaded.ContainsAsset(record._path) && !IsIntact(*cached)) damaged.push_back(record);
  }
  return damaged;
}

}  // namespace game
