#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/result.h"

/// Whole files by path. Safe on any thread; errors name the path.
namespace engine::files {

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);

Result<Bytes> Read(const std::string& path);
Result<std::string> ReadText(const std::string& path);
/// As `Read`, for a file that others may have made or damaged: one of more than `limit` bytes fails before anything is
/// allocated for it.
Result<Bytes> Read(const std::string& path, std::uint64_t limit);
Result<std::string> ReadText(const std::string& path, std::uint64_t limit);

/// Creates the folders on the way and replaces the file in one step, so a reader sees the old bytes or the new.
/// It does not wait for the disk: use it for what can be made again.
Result<> Write(const std::string& path, ByteView bytes);

/// As `Write`, for what must never be lost: success means that the new bytes would survive a power cut, and whatever
/// happens midway, the file holds either the old bytes or the new. Only its owner may read the file. Two threads must
/// not write the same path at once.
Result<> WriteDurably(const std::string& path, ByteView bytes);
/// Puts a file in the place of another in the same folder, in one step, and waits for the disk.
Result<> Replace(const std::string& source, const std::string& target);
/// As `WriteDurably`, for a file that must not take the place of another: it is written as `staging`, in the same
/// folder, and fails, leaving the other as it was, if `path` exists once the bytes are on the disk. Whatever happens
/// midway, `path` is absent or whole, and absent after a failure; a sudden end may leave `staging` behind.
Result<> WriteNew(const std::string& path, const std::string& staging, ByteView bytes);

Result<> CreateFolder(const std::string& path);
/// Removes a file or a whole folder. What is absent is no error.
Result<> Remove(const std::string& path);

/// Every file below `folder`, relative to it and sorted.
std::vector<std::string> List(const std::string& folder);

/// The last step of a path, and all before it.
std::string_view NameOf(std::string_view path);
std::string_view FolderOf(std::string_view path);

/// Where the running program lies.
std::string ProgramFolder();

/// The bytes that can still be written on the volume of `path`, which need not exist yet.
std::uint64_t FreeStorage(const std::string& path);
/// For scripts and tests: what `FreeStorage` answers from now on, or nothing for the truth.
void PretendFreeStorage(std::optional<std::uint64_t> bytes);

/// For tests of what a failing disk or a sudden end leaves behind. While it lives, `fails` is asked before each
/// step that touches the disk, on the thread that takes the step. It may answer true to fail the step, or end the
/// process there. A failed step reports `error`, which a full disk gives unless told otherwise. Make and destroy it
/// while no other thread works with files.
class FaultInjector {
 public:
  enum class Step { Read, CreateFolder, Create, Write, Flush, Close, Rename, FlushFolder, Remove };
  using Judge = std::function<bool(Step, const std::string& path)>;
  static constexpr int kDiskFull = 28;  ///< The system's number for a full disk.

  explicit FaultInjector(Judge fails, int error = kDiskFull);
  ~FaultInjector();
  FaultInjector(const FaultInjector&) = delete;
  FaultInjector& operator=(const FaultInjector&) = delete;
};

}  // namespace engine::files
