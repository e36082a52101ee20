/*
 * Pairs a save file with its SHA-256 digest in a second file, and uses it to tell whole bytes from
 * damaged ones. Read and Verifies rest on ReadDespiteDigest, which loads the pair and compares;
 * Read turns a mismatch into a failure. Write and Renew produce digests, and Write must drop the
 * old one through Forget before it replaces the file.
 */
#include "game/save/files/save_digest.h"

#include "engine/platform/crypto.h"
#include "engine/platform/files.h"

namespace game::SaveDigest {

namespace files = engine::files;
using engine::Result;

std::string PathOf(const std::string& file) { return file + ".sum"; }

Result<CheckedFile> ReadDespiteDigest(const std::string& file, std::uint64_t limit, std::string* unreadable) {
  const std::string digestPath = PathOf(file);
  std::optional<engine::Bytes> digest;
  if (files::Exists(digestPath)) {
    // A digest has 32 bytes; the rest of the limit is only there so that a longer one reads as a wrong one.
    constexpr std::uint64_t kDigestLimit = 4096;
    Result<engine::Bytes> stored = files::Read(digestPath, kDigestLimit);
    // A failure without a system cause means a digest over the limit. It then counts as present
    // but empty, and since no SHA-256 result is empty, the file reads as mismatched, not as one
    // without a digest.
    if (!stored && stored.Failure().cause) {
      if (unreadable) *unreadable = digestPath;
      return stored.Failure();
    }
    digest = stored ? std::move(*stored) : engine::Bytes{};
  }
  Result<engine::Bytes> bytes = files::Read(file, limit);
  if (!bytes) {
    if (unreadable) *unreadable = file;
    return bytes.Failure();
  }
  const bool mismatched = digest && *digest != engine::Sha256(*bytes);
  return CheckedFile{std::move(*bytes), digest && !mismatched, mismatched};
}

Result<CheckedFile> Read(const std::string& file, std::uint64_t limit, std::string* unreadable) {
  Result<CheckedFile> checked = ReadDespiteDigest(file, limit, unreadable);
  if (checked && checked->mismatched) return Mismatch(file);
  return checked;
}

engine::Error Mismatch(const std::string& file) {
  return engine::Error{engine::Format("{0} does not match its digest {1}: the file is damaged", file, PathOf(file))};
}

Result<> Renew(const std::string& file, engine::ByteView bytes) {
  // The file is read again because it may have been replaced since the caller read it: a digest of
  // the old bytes would make Read refuse the new ones.
  const Result<engine::Bytes> held = files::Read(file);
  if (!held) return held.Failure();
  if (!std::ranges::equal(*held, bytes)) return engine::Error{file + " has changed since it was read"};
  return files::WriteDurably(PathOf(file), engine::Sha256(bytes));
}

bool Verifies(const std::string& file, std::uint64_t limit) {
  const Result<CheckedFile> checked = Read(file, limit);
  return checked && checked->verified;
}

Result<> Write(const std::string& file, engine::ByteView bytes) {
  // A full disk fails here, before the old file or its digest is touched.
  const std::string staged = file + ".new";
  if (Result<> written = files::WriteDurably(staged, bytes); !written) return written;
  Result<> written = Forget(file);
  if (written) written = files::Replace(staged, file);
  if (!written) std::ignore = files::Remove(staged);
  // A failure here is reported as a failed write, although the new file is already in place.
  if (written) written = files::WriteDurably(PathOf(file), engine::Sha256(bytes));
  return written;
}

Result<> Forget(const std::string& file) { return files::Remove(PathOf(file)); }

}  // namespace game::SaveDigest
