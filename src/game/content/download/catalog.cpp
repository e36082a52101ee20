/*
 * Parses, indexes, compares and writes the list of bundles. JSON text becomes records one by one,
 * and `Create` then builds the path index on which `GetRecord` and `CreateDiff` rely. A catalog is
 * accepted whole or not at all: one bad record or repeated path fails it.
 */
#include "game/content/download/catalog.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/strings.h"
#include "game/content/download/content_paths.h"

namespace game {

using engine::Error;
using engine::Json;
using engine::Result;

namespace {

/// The largest whole number that JSON carries exactly.
constexpr double kLargestSize = 9007199254740992.0;

// Each step between slashes must be a plain name: "ui/common" passes, "../common" and
// "ui/./common" do not. A NUL is refused because C file functions would end the path there.
bool StaysInsideItsFolder(std::string_view path) {
  const auto isPlainName = [](std::string_view step) { return !step.empty() && step != "." && step != ".."; };
  return path.find('\0') == path.npos && std::ranges::all_of(engine::Split(path, '/'), isPlainName);
}

}  // namespace

Result<CatalogRecord> CatalogRecord::FromJson(const Json& json) {
  Record record{._version = json["_version"].AsString(), ._path = json["_path"].AsString()};
  if (!StaysInsideItsFolder(record._path)) return Error{"a bundle may not be named " + json["_path"].Dump()};
  // The fallback of -1 makes an absent size fail the range test below. The tests run on the double
  // because converting one that is out of range to an integer is undefined.
  const double size = json["_size"].AsNumber(-1);
  if (size < 0 || size > kLargestSize || !engine::ReadFields(json["_hash"], record._hash)) {
    return Error{record._path + " lacks its size or its digest"};
  }
  // `BUNDLE_LIMIT` is also the limit for reading a cached bundle, so a larger one could never pass
  // the cache check.
  if (size > static_cast<double>(DownloadAssetBundleUtils::BUNDLE_LIMIT)) {
    return Error{
        engine::Format("{0} claims {1} bytes, more than any bundle may hold", record._path, json["_size"].Dump())};
  }
  record._size = static_cast<std::uint64_t>(size);
  return record;
}

Json CatalogRecord::ToJson() const {
  return Json::Members{
      {"_version", _version}, {"_path", _path}, {"_size", _size}, {"_hash", Json::Array(_hash.begin(), _hash.end())}};
}

Result<DownloadAssetBundleCatalog> DownloadAssetBundleCatalog::Create(std::string version,
                                                                      std::vector<Record> records) {
  DownloadAssetBundleCatalog catalog;
  catalog._version = std::move(version);
  catalog._records = std::move(records);
  for (size_t i = 0; i < catalog._records.size(); ++i) {
    const std::string& path = catalog._records[i]._path;
    // The index stores positions rather than pointers, so it stays right when the catalog is
    // copied or moved.
    if (!catalog._indexByPath.emplace(path, i).second) return Error{path + " is listed twice"};
  }
  return catalog;
}

Result<DownloadAssetBundleCatalog> DownloadAssetBundleCatalog::CreateFromJson(std::string_view text) {
  const Result<Json> json = Json::Parse(text);
  if (!json) return json.Failure();
  const Json& version = (*json)["_version"];
  const Json& items = (*json)["_records"];
  if (!version.IsString() || !items.IsArray()) return Error{"a catalog needs _version and _records"};

  std::vector<Record> records;
  for (const Json& item : items.Items()) {
    Result<Record> record = Record::FromJson(item);
    if (!record) return record.Failure();
    records.push_back(*std::move(record));
  }
  return Create(version.AsString(), std::move(records));
}

std::string DownloadAssetBundleCatalog::ToJson() const {
  Json::Array records;
  for (const Record& record : _records) records.push_back(record.ToJson());
  return Json(Json::Members{{"_version", _version}, {"_records", std::move(records)}}).Dump();
}

std::vector<DiffRecord> DownloadAssetBundleCatalog::CreateDiff(const DownloadAssetBundleCatalog* local,
                                                               const DownloadAssetBundleCatalog& latest) {
  std::vector<DiffRecord> diff;
  // A default-built catalog has the version "invalid" and no records, so against a real version it
  // passes this test and every bundle comes out as new.
  if (local && local->_version == latest._version) return diff;
  for (const Record& record : latest._records) {
    const Record* old = local ? local->GetRecord(record._path) : nullptr;
    if (!old) {
      diff.push_back({DiffOperation::New, record});
    } else if (old->_version != record._version && old->_hash != record._hash) {
      diff.push_back({DiffOperation::Update, record});
    }
  }
  if (!local) return diff;
  for (const Record& record : local->_records) {
    // The entry carries the local record, as the latest catalog has none for this path.
    if (!latest.GetRecord(record._path)) diff.push_back({DiffOperation::Delete, record});
  }
  return diff;
}

const CatalogRecord* DownloadAssetBundleCatalog::GetRecord(std::string_view path) const {
  const auto found = _indexByPath.find(path);
  // The pointer leads into `_records`, so it is good only while this catalog lives and is not
  // reassigned.
  return found == _indexByPath.end() ? nullptr : &_records[found->second];
}

std::set<std::string, std::less<>> DownloadAssetBundleCatalog::CreateAssetList() const {
  std::set<std::string, std::less<>> paths;
  for (const Record& record : _records) paths.insert(record._path);
  return paths;
}

}  // namespace game
