#pragma once

#include <cstdint>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/result.h"

namespace game {

/// Beside every save file lies a small file with the SHA-256 digest of its stored bytes, so that damage which the
/// cipher and the layout let through (a flipped bit in a name, say) is caught before the file is parsed or copied.
/// The save files themselves keep their format; a file without a digest (one written by an older build, or one that
/// came with a transfer) is read as before and gains one at its next write.
namespace SaveDigest {

/// The digest's own file: the save file's path followed by ".sum".
std::string PathOf(const std::string& file);

struct CheckedFile {
  engine::Bytes bytes;
  bool verified = false;    ///< False for a file without a digest, or one that does not match it.
  bool mismatched = false;  ///< The digest is not that of the bytes, or no digest at all (longer than one may be).
};

/// The file's bytes, which fail when the file holds more than `limit` bytes, when either file cannot be read, or when
/// the digest does not match. Where one of the two could not be read, `unreadable` (if given) names that one.
engine::Result<CheckedFile> Read(const std::string& file, std::uint64_t limit, std::string* unreadable = nullptr);

/// As `Read`, but a file that does not match its digest is given too, `mismatched`: either may be what is damaged,
/// and whoever has another copy of the file can tell.
engine::Result<CheckedFile> ReadDespiteDigest(const std::string& file, std::uint64_t limit,
                                              std::string* unreadable = nullptr);

/// What `Read` says of a file that does not match its digest.
engine::Error Mismatch(const std::string& file);

/// Writes the digest of `bytes` beside the file, if the file still holds them: for a file that another copy has
/// shown to be whole beside a damaged digest.
engine::Result<> Renew(const std::string& file, engine::ByteView bytes);

/// Whether the file exists, can be read and matches a digest of its own.
bool Verifies(const std::string& file, std::uint64_t limit);

/// Writes the file and then its digest, both durably. The new bytes are on the disk before the old digest goes, and
/// that goes before the file is replaced, so a sudden end leaves the old file with its digest, or a whole file without
/// one, which still loads, but never a file beside a stale digest, which would be refused.
engine::Result<> Write(const std::string& file, engine::ByteView bytes);

/// Removes the file's digest, for one whose bytes are replaced by other means.
engine::Result<> Forget(const std::string& file);

}  // namespace SaveDigest
}  // namespace game
