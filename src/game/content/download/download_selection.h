#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "game/content/download/local_records.h"

namespace game {

/// What one download has to do.
class DownloadTargetData {
 public:
  /// The first registration of a path wins. A file that `restart` holds is settled without being fetched.
  void RegisterFile(const DiffRecord& file, const DownloadRestartData& restart);
  void RegisterTerm(const AssetBundleDownloadTermParam& term) { _terms.insert(term.CreateTermString()); }

  /// To fetch or to delete, in the order of registration.
  const std::vector<DiffRecord>& TargetFiles() const { return _target_files; }
  /// Of the target files and the skipped ones.
  const std::set<std::string>& Paths() const { return _paths; }
  const std::set<std::string>& TermKeys() const { return _terms; }

  bool HasTargetFile() const { return !_paths.empty(); }
  bool HasDownloadFile() const;
  std::uint64_t CalcTotalDownloadSizeByte() const;
  /// At least 0.1 when there is anything, so that it never reads as 0.0.
  float CalcTotalDownloadSizeMB() const;

 private:
  std::vector<DiffRecord> _target_files;
  std::set<std::string> _paths;
  std::set<std::string> _terms;
};

float ToMegabytes(std::uint64_t bytes);

/// All that is known of the content on this device.
struct LocalContent {
  DownloadAssetBundleCatalog catalog;
  DownloadTermsData terms;
  DownloadedAssetSet downloaded;
  DownloadRestartData restart;
};

/// Chooses the files for a timing and changes nothing. `latest` is the server's catalog at boot, and null later on.
DownloadTargetData CreateDownloadableDiff(AssetBundleDownloadTiming timing,
                                          std::span<const AssetBundleDownloadTermParameter> parameters,
                                          const LocalContent& local, const DownloadAssetBundleCatalog* latest);

}  // namespace game
