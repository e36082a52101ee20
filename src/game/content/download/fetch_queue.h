#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "game/content/download/local_records.h"

namespace game {

/// The values of the error codes of category 13.
/// `Unopenable`: a bundle of the right size and digest that does not open.
enum class DownloadFault { WrongSize = 1, WrongDigest, CannotWrite, Unreadable, Unopenable };

std::string ErrorCodeOf(DownloadFault fault);
/// Whether the error code tells of a file that the server lacks or sent damaged.
bool IsServerContentFault(std::string_view code);

/// The files of one download, which several fetchers work through at once. Each file is checked before it is stored.
class FetchQueue {
 public:
  /// Every file that is stored is entered in `restart`.
  FetchQueue(std::vector<DiffRecord> files, DownloadRestartData& restart);

  /// One fetcher: takes file after file until none is left. One that fails is tried again, without limit, each time
  /// that its error has been dismissed. The queue must outlive the routine.
  engine::Routine AssetDownloadSubRoutine();

  bool IsFinished() const { return _finishCount == _files.size(); }
  /// Of the finished files and of those under way.
  std::uint64_t DoneBytes() const;

  /// The codes that fetchers are waiting on, each once, oldest first.
  const std::vector<std::string>& ReportedErrors() const { return _reportedErrors; }
  void Dismiss(const std::string& code);

 private:
  struct DownloadInstance {
    std::uint64_t downloadedSize = 0;      ///< Of the file in hand.
    std::optional<std::string> errorCode;  ///< Set while it waits for the player.
  };

  engine::Routine DownloadAndWriteRoutine(CatalogRecord record, DownloadInstance* fetcher);

  std::vector<DiffRecord> _files;
  DownloadRestartData& _restart;
  std::deque<DownloadInstance> _fetchers;
  size_t _suppliedCount = 0;
  size_t _finishCount = 0;
  std::uint64_t _finishedBytes = 0;
  std::vector<std::string> _reportedErrors;
};

}  // namespace game
