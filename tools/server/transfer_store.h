#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/result.h"

namespace server {

/// What is known of one uploaded save. Its chunks are Base64 text, kept as they came.
struct Transfer {
  std::string code;
  std::string salt;
  std::string secret;       ///< A slow hash of the salt and the password's digest.
  std::int64_t expiry = 0;  ///< In seconds since 1970.
  int chunkCount = 0;
  int chunksReceived = 0;
  std::int64_t letters = 0;  ///< Of Base64 in all chunks, without the padding.
  bool taken = false;        ///< It has arrived at the other end, and its chunks are gone.
  std::string uploader;      ///< The address it came from, which it counts against. Empty in older records.

  bool IsWaiting() const { return chunksReceived == chunkCount && !taken; }
};

/// Transfers on disk, one folder each. Nothing is kept in memory, so several runs of the game can share the folder.
class TransferStore {
 public:
  explicit TransferStore(std::string folder) : _folder(std::move(folder)) {}

  /// A new random code: letters and digits that cannot be taken for one another.
  static std::string NewCode();
  /// Only such a text ever becomes part of a path.
  static bool IsCode(std::string_view text);

  /// Nothing for a code that is unknown, malformed or expired.
  std::optional<Transfer> Find(const std::string& code, engine::DateTime now) const;
  engine::Result<> Put(const Transfer& transfer) const;

  engine::Result<std::string> ReadChunk(const Transfer& transfer, int index) const;
  engine::Result<> WriteChunk(const Transfer& transfer, int index, std::string_view text) const;
  engine::Result<> RemoveChunks(const Transfer& transfer) const;

  struct Usage {
    int transfers = 0;
    std::int64_t bytes = 0;
  };
  struct Census {
    Usage all;
    std::map<std::string, Usage> byUploader;
    std::map<std::string, Usage> byBlock;  ///< Left for the caller to fill.
  };
  /// Deletes what has expired, and answers what the rest takes.
  Census Sweep(engine::DateTime now) const;

 private:
  std::optional<Transfer> Read(const std::string& code) const;
  std::string RecordPath(const std::string& code) const;
  std::string ChunkPath(const std::string& code, int index) const;

  std::string _folder;
};

}  // namespace server
