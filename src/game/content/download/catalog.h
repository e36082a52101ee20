#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/json.h"
#include "engine/core/result.h"

namespace game {

/// Every bundle that can be downloaded. It comes from outside; what has parsed is safe to use as paths.
class DownloadAssetBundleCatalog {
 public:
  struct Record {
    std::string _version;  ///< The server's folder for this file.
    std::string _path;     ///< The bundle's name, which may hold sub-folders.
    std::uint64_t _size = 0;
    engine::Bytes _hash;  ///< MD5.

    /// Refuses a path that could lead out of the bundle folder.
    static engine::Result<Record> FromJson(const engine::Json& json);
    engine::Json ToJson() const;
  };

  enum class DiffOperation { New, Update, Delete };

  struct DiffRecord {
    DiffOperation _operation = DiffOperation::New;
    Record _record;

    bool IsFetch() const { return _operation != DiffOperation::Delete; }
  };

  static DownloadAssetBundleCatalog Empty() { return {}; }
  /// Refuses a repeated path.
  static engine::Result<DownloadAssetBundleCatalog> Create(std::string version, std::vector<Record> records);
  static engine::Result<DownloadAssetBundleCatalog> CreateFromJson(std::string_view text);
  std::string ToJson() const;

  /// Catalogs of one version never differ, and a file has changed only when both its version and its digest have.
  /// Without a local catalog everything is new.
  static std::vector<DiffRecord> CreateDiff(const DownloadAssetBundleCatalog* local,
                                            const DownloadAssetBundleCatalog& latest);

  const std::vector<Record>& Records() const { return _records; }
  /// Null when it is absent.
  const Record* GetRecord(std::string_view path) const;
  std::set<std::string, std::less<>> CreateAssetList() const;

 private:
  std::string _version = "invalid";
  std::vector<Record> _records;
  std::map<std::string, size_t, std::less<>> _indexByPath;
};

using CatalogRecord = DownloadAssetBundleCatalog::Record;
using DiffRecord = DownloadAssetBundleCatalog::DiffRecord;

}  // namespace game
