/*
 * Reads, writes, lists and removes files by path, and turns system errors into results that name
 * the path. Write fills a temporary file through stdio and renames it, without waiting for the
 * disk. The durable writes share WriteAndFlush, then rename, then FlushFolder; that order ensures
 * that a name never points to bytes that are not yet on the disk. MayTake stands before many of
 * the steps, so that an injected fault runs through the same error handling as a real one. The
 * injector and the pretended free storage are state of the whole process, with no lock around
 * them.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

using Step = FaultInjector::Step;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The default code reads `errno` at the moment of the call, so call this before any cleanup that
// could change it.
Error Failure(std::string_view verb, const std::string& path, std::error_code code = {errno, std::generic_category()}) {
  return {Format("Cannot {0} {1}: {2}", verb, path, code.message()), code};
}

FaultInjector::Judge injectedFault;
int injectedError = ENOSPC;
std::optional<std::uint64_t> pretendedFreeStorage;

/// False, with `errno` set as by a full disk, when a test wants this step to fail.
bool MayTake(Step step, const std::string& path) {
  if (!injectedFault || !injectedFault(step, path)) return true;
  errno = injectedError;
  return false;
}

bool WriteAll(int file, const std::string& path, ByteView bytes) {
  while (!bytes.empty()) {
    // A write may take only part: of 10 bytes it may take 4, and the loop goes on with the other
    // 6. One interrupted by a signal is tried again.
    const ssize_t written = MayTake(Step::Write, path) ? write(file, bytes.data(), bytes.size()) : -1;
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes = bytes.subspan(static_cast<size_t>(written));
  }
  return true;
}

/// Creates a file that holds `bytes`, and waits until they are on the disk.
Result<> WriteAndFlush(const std::string& path, ByteView bytes) {
  constexpr int kMode = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
  // Truncation empties a file that an earlier crash left under this name.
  const int file = MayTake(Step::Create, path) ? open(path.c_str(), kMode, S_IRUSR | S_IWUSR) : -1;
  if (file < 0) return Failure("create", path);
  if (!WriteAll(file, path, bytes) || !MayTake(Step::Flush, path) || fsync(file) != 0) {
    // The error is built before the file is closed, since closing may change `errno`.
    const Error error = Failure("write", path);
    close(file);
    return error;
  }
  // Closing can still report a failed write. The injected fault is asked for afterwards, so the
  // descriptor is released even then.
  if (close(file) != 0 || !MayTake(Step::Close, path)) return Failure("write", path);
  return {};
}

/// A new name lasts only once its folder is on the disk too.
Result<> FlushFolder(const std::string& path) {
  const int folder = MayTake(Step::FlushFolder, path) ? open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
  if (folder < 0) return Failure("flush", path);
  // Some file systems cannot flush a folder, and need not.
  const Result<> flushed = fsync(folder) == 0 || errno == EINVAL ? Result<>() : Failure("flush", path);
  close(folder);
  return flushed;
}

}  // namespace

// The header spells the number out; this stops the build on a system where it differs.
static_assert(FaultInjector::kDiskFull == ENOSPC);

FaultInjector::FaultInjector(Judge fails, int error) {
  injectedFault = std::move(fails);
  injectedError = error;
}
// Injectors do not nest: the end of one clears the judge, whoever set it.
FaultInjector::~FaultInjector() { injectedFault = nullptr; }

bool Exists(const std::string& path) {
  // With an error code the call does not throw, and a path that cannot be examined counts as
  // absent.
  std::error_code ignored;
  return fs::exists(path, ignored);
}

bool IsFolder(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

Result<Bytes> Read(const std::string& path) { return Read(path, std::numeric_limits<std::uint64_t>::max()); }

Result<std::string> ReadText(const std::string& path) {
  return ReadText(path, std::numeric_limits<std::uint64_t>::max());
}

Result<Bytes> Read(const std::string& path, std::uint64_t limit) {
  if (!MayTake(Step::Read, path)) return Failure("read", path);
  std::error_code code;
  const auto size = fs::file_size(path, code);
  if (code) return Failure("read", path, code);
  if (size > limit)
    return Error{Format("Cannot read {0}: it holds {1} bytes, more than the {2} that it may", path, size, limit)};
  const File file(std::fopen(path.c_str(), "rb"), std::fclose);
  Bytes bytes(file ? size : 0);
  // The file is read as one item, so a file that has shrunk since its size was taken fails. An
  // empty one skips the read, which would return 0 items and look like a failure.
  if (!file || (size > 0 && std::fread(bytes.data(), size, 1, file.get()) != 1)) return Failure("read", path);
  return bytes;
}

Result<std::string> ReadText(const std::string& path, std::uint64_t limit) {
  const Result<Bytes> bytes = Read(path, limit);
  if (!bytes) return bytes.Failure();
  return std::string(AsText(*bytes));
}

Result<> Write(const std::string& path, ByteView bytes) {
  if (auto created = CreateFolder(std::string(FolderOf(path))); !created) return created;
  // The thread's number keeps two writers of one path apart: "a/b.txt" on thread 4121 is first
  // "a/b.txt.4121.tmp". It lies in the same folder because a rename cannot cross file systems.
  const std::string temporary = Format("{0}.{1}.tmp", path, gettid());
  File file(std::fopen(temporary.c_str(), "wb"), std::fclose);
  // Closing is part of the test because it writes out what stdio still buffers. The pointer lets
  // go first, so the file is not closed twice.
  const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                       std::fclose(file.release()) == 0;
  if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return {};
  const Error error = Failure("write", path);
  std::remove(temporary.c_str());
  return error;
}

Result<> WriteDurably(const std::string& path, ByteView bytes) {
  if (auto created = CreateFolder(std::string(FolderOf(path))); !created) return created;
  // Always the same name, so that what a crash leaves behind is used up by the next write.
  const std::string temporary = path + ".tmp";
  Result<> result = WriteAndFlush(temporary, bytes);
  if (result) result = Replace(temporary, path);
  // If only the folder's flush failed, the rename has already happened: the removal finds nothing,
  // and `path` holds the new bytes despite the error.
  if (!result) std::remove(temporary.c_str());
  return result;
}

Result<> Replace(const std::string& source, const std::string& target) {
  if (!MayTake(Step::Rename, target) || std::rename(source.c_str(), target.c_str()) != 0) {
    return Failure("replace", target);
  }
  const std::string folder(FolderOf(target));
  // A bare name such as "save" has no folder part, so it lies in the current folder.
  return FlushFolder(folder.empty() ? "." : folder);
}

Result<> WriteNew(const std::string& path, const std::string& staging, ByteView bytes) {
  Result<> result = WriteAndFlush(staging, bytes);
  // The system checks for `path` and renames in one step, so no other program can create it in
  // between.
  if (result && (!MayTake(Step::Rename, path) ||
                 renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0)) {
    result = Failure("create", path);
  }
  if (!result) {
    std::remove(staging.c_str());
    return result;
  }
  // A name that might not last is taken back, so that a failure always leaves no file.
  const std::string folder(FolderOf(path));
  result = FlushFolder(folder.empty() ? "." : folder);
  if (!result) std::remove(path.c_str());
  return result;
}

Result<> CreateFolder(const std::string& path) {
  if (!MayTake(Step::CreateFolder, path)) return Failure("create", path);
  std::error_code code;
  // An empty path is what FolderOf gives for a bare name, and needs no folder.
  if (!path.empty()) fs::create_directories(path, code);
  if (code) return Failure("create", path, code);
  return {};
}

Result<> Remove(const std::string& path) {
  if (!MayTake(Step::Remove, path)) return Failure("remove", path);
  std::error_code code;
  fs::remove_all(path, code);
  if (code) return Failure("remove", path, code);
  return {};
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code code;
  // A folder that cannot be opened yields the end at once, so the list is empty.
  for (fs::recursive_directory_iterator entry(folder, code), end; entry != end; entry.increment(code)) {
    if (entry->is_regular_file(code)) paths.push_back(entry->path().lexically_relative(folder).string());
  }
  // The system lists entries in no set order.
  std::ranges::sort(paths);
  return paths;
}

// Without a slash, `rfind` gives the largest value and adding 1 wraps to 0, so the whole path is
// the name.
std::string_view NameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string_view FolderOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  // "a/b/c.txt" gives "a/b".
  return slash == path.npos ? std::string_view() : path.substr(0, slash);
}

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

std::uint64_t FreeStorage(const std::string& path) {
  if (pretendedFreeStorage) return *pretendedFreeStorage;
  std::error_code code;
  // Free space can be asked only of something that exists, so this climbs to the nearest existing
  // parent, at most to the root.
  fs::path nearest = fs::absolute(path, code);
  while (nearest.has_relative_path() && !fs::exists(nearest, code)) nearest = nearest.parent_path();
  const fs::space_info space = fs::space(nearest, code);
  // A failed query counts as no space at all.
  return code ? 0 : space.available;
}

void PretendFreeStorage(std::optional<std::uint64_t> bytes) { pretendedFreeStorage = bytes; }

}  // namespace engine::files
