/*
 * Turns the two records of past downloads into JSON text and back, and merges a completed download
 * into the lasting one. Both files keep their entries under `_assets`: plain paths in
 * `DownloadedAssetSet`, whole catalog records in `DownloadRestartData`.
 */
#include "game/content/download/local_records.h"

#include <algorithm>

#include "game/content/download/download_selection.h"

namespace game {

using engine::Json;
using engine::Result;

namespace {

// Only `_assets` is demanded; a missing `_terms` is not reported as an error.
Result<Json> ParseRecordFile(std::string_view text) {
  Result<Json> json = Json::Parse(text);
  if (json && !(*json)["_assets"].IsArray()) return engine::Error{"_assets is missing"};
  return json;
}

}  // namespace

Result<DownloadedAssetSet> DownloadedAssetSet::CreateFromJson(std::string_view text) {
  const Result<Json> json = ParseRecordFile(text);
  if (!json) return json.Failure();
  DownloadedAssetSet set;
  for (const Json& path : (*json)["_assets"].Items()) set._assetSet.insert(path.AsString());
  for (const Json& key : (*json)["_terms"].Items()) set._termSet.insert(key.AsString());
  return set;
}

std::string DownloadedAssetSet::ToJson() const {
  const Json json = Json::Members{{"_assets", Json::Array(_assetSet.begin(), _assetSet.end())},
                                  {"_terms", Json::Array(_termSet.begin(), _termSet.end())}};
  return json.Dump();
}

// Merges and never removes, so paths and terms of earlier downloads stay and repeated ones
// collapse in the sets.
void DownloadedAssetSet::RegisterDownloaded(const DownloadTargetData& target) {
  _assetSet.insert(target.Paths().begin(), target.Paths().end());
  _termSet.insert(target.TermKeys().begin(), target.TermKeys().end());
}

Result<DownloadRestartData> DownloadRestartData::CreateFromJson(std::string_view text) {
  const Result<Json> json = ParseRecordFile(text);
  if (!json) return json.Failure();
  DownloadRestartData data;
  for (const Json& item : (*json)["_assets"].Items()) {
    const Result<CatalogRecord> record = CatalogRecord::FromJson(item);
    // One unreadable record fails the whole file; no partial list is returned.
    if (!record) return record.Failure();
    data.RegisterAsset(*record);
  }
  return data;
}

std::string DownloadRestartData::ToJson() const {
  Json::Array records;
  for (const CatalogRecord& record : _assetList) records.push_back(record.ToJson());
  return Json(Json::Members{{"_assets", std::move(records)}}).Dump();
}

// The version is not compared: a file that the catalog lists under a new `_version` with the same
// path, size and digest still counts as held.
bool DownloadRestartData::Holds(const CatalogRecord& record) const {
  return std::ranges::any_of(_assetList, [&](const CatalogRecord& held) {
    return held._path == record._path && held._size == record._size && held._hash == record._hash;
  });
}

}  // namespace game
