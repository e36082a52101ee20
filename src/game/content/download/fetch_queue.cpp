/*
 * Works through one list of deletions and fetches with several routines that share an index, a
 * finish count and a list of error codes. A routine claims the next file, and either deletes it at
 * once or downloads it and hands the body to a background task that checks and stores it. A stored
 * file is entered in the restart data. A failure parks the routine with its error code until
 * `Dismiss` clears that code, and then the same file is downloaded again from the start.
 */
#include "game/content/download/fetch_queue.h"

#include <algorithm>

#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "game/content/download/content_paths.h"
#include "game/foundation/server_api/error_code.h"

namespace game {
namespace {

using Utils = DownloadAssetBundleUtils;

// Runs on a background task. Size and digest are compared before the write, so a damaged body
// never replaces what is stored under that path.
std::optional<DownloadFault> CheckAndStore(const CatalogRecord& record, const engine::Bytes& file) {
  if (file.size() != record._size) return DownloadFault::WrongSize;
  if (engine::Md5(file) != record._hash) return DownloadFault::WrongDigest;
  const engine::Result<> written = engine::files::Write(Utils::GetAssetBundlePath(record._path), file);
  if (written) return std::nullopt;
  engine::LogWarning("{0}", written.Message());
  return DownloadFault::CannotWrite;
}

}  // namespace

std::string ErrorCodeOf(DownloadFault fault) {
  return ErrorCode::AssetBundle_ApplicationError(static_cast<int>(fault));
}

// `CannotWrite` is left out because it arises on the device, and of the HTTP errors only 404
// counts.
bool IsServerContentFault(std::string_view code) {
  constexpr int kNotFound = 404;
  return code == ErrorCodeOf(DownloadFault::WrongSize) || code == ErrorCodeOf(DownloadFault::WrongDigest) ||
         code == ErrorCodeOf(DownloadFault::Unreadable) || code == ErrorCodeOf(DownloadFault::Unopenable) ||
         code == ErrorCode::CreateErrorCode(ErrorCode::ErrorCodeCategory::AssetBundle_Http, kNotFound);
}

// `restart` is kept by reference and must outlive the queue.
FetchQueue::FetchQueue(std::vector<DiffRecord> files, DownloadRestartData& restart)
    : _files(std::move(files)), _restart(restart) {
  // Deletions go first: a new bundle may need the place of an old one for its folder.
  std::ranges::stable_partition(_files, std::not_fn(&DiffRecord::IsFetch));
}

engine::Routine FetchQueue::AssetDownloadSubRoutine() {
  // The reference is held across suspensions while other routines add their own entries; a deque
  // keeps it valid then, where a vector could move its elements.
  DownloadInstance& fetcher = _fetchers.emplace_back();
  // Claiming a file and finishing it are counted apart. With three files and two fetchers,
  // `_suppliedCount` is 2 and `_finishCount` 0 after the first claims, and `IsFinished` waits for
  // the third finish. The step also runs on `continue`, so deletions count too.
  for (; _suppliedCount < _files.size(); ++_finishCount) {
    const DiffRecord& file = _files[_suppliedCount++];
    if (!file.IsFetch()) {
      Utils::DeleteAssetBundleCache(file._record._path);
      continue;
    }
    while (true) {
      co_await DownloadAndWriteRoutine(file._record, &fetcher);
      // Cleared before the full size goes into `_finishedBytes`, or `DoneBytes` would count the
      // file twice. After a failure the progress drops back by what had been received.
      fetcher.downloadedSize = 0;
      if (!fetcher.errorCode) break;
      // Several fetchers may fail with the same code; it is listed once, and one `Dismiss`
      // releases them all.
      if (std::ranges::count(_reportedErrors, *fetcher.errorCode) == 0) _reportedErrors.push_back(*fetcher.errorCode);
      co_await engine::Until([&] { return !fetcher.errorCode; });
    }
    _finishedBytes += file._record._size;
    _restart.RegisterAsset(file._record);
  }
}

// The record is taken by value so that the routine has its own copy across suspensions.
// `errorCode` is only ever set here; clearing it is left to `Dismiss`.
engine::Routine FetchQueue::DownloadAndWriteRoutine(CatalogRecord record, DownloadInstance* fetcher) {
  engine::HttpRequest request(Utils::GenerateAssetBundleUrl(record._version, record._path));
  co_await engine::Until([&] {
    fetcher->downloadedSize = request.DownloadedBytes();
    return request.IsDone();
  });
  if (request.Result() != engine::HttpRequest::Outcome::Success) {
    fetcher->errorCode = ErrorCode::AssetBundle_NetworkHttpError(request);
    co_return;
  }

  std::optional<DownloadFault> fault;
  // The task refers to `fault`, `record` and `request` in this routine's frame, so the routine
  // must wait for it to be done before it reads `fault` or returns.
  engine::BackgroundTask store([&] { fault = CheckAndStore(record, request.Body()); });
  co_await engine::Until([&] { return store.IsDone(); });
  if (fault) fetcher->errorCode = ErrorCodeOf(*fault);
}

std::uint64_t FetchQueue::DoneBytes() const {
  std::uint64_t bytes = _finishedBytes;
  for (const DownloadInstance& fetcher : _fetchers) bytes += fetcher.downloadedSize;
  return bytes;
}

void FetchQueue::Dismiss(const std::string& code) {
  for (DownloadInstance& fetcher : _fetchers) {
    // A fetcher without an error holds an empty optional, which equals no code, so those still at
    // work are not touched.
    if (fetcher.errorCode == code) fetcher.errorCode.reset();
  }
  std::erase(_reportedErrors, code);
}

}  // namespace game
