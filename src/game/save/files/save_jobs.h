#pragma once

#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/bytes.h"
#include "game/save/files/save_load_updater.h"

namespace game {

/// Enciphers blocks and writes them as a file, and then, if that went well, as its mirror.
class SaveDataWriter final : public IResultCallback {
 public:
  /// `mirrorPath` is empty for a file without a mirror. `onSaved` hears once, of the last write.
  SaveDataWriter(std::vector<engine::Bytes> blocks, std::string path, std::string mirrorPath,
                 engine::Callback<void(bool)> onSaved);

  void Run() override;
  void Invoke(SaveLoadUpdater& queue) override;
  bool Orphan() override;

 private:
  std::vector<engine::Bytes> _bufList;
  std::string _filePath;
  std::string _mirrorPath;
  engine::Callback<void(bool)> _onSaved;
  std::string _errorMsg;
  std::error_code _errorCause;
};

/// Reads a file, checks it against its digest, deciphers it, and has it parsed on the main thread.
///
/// A file that does not match its digest is damaged, unless one of its `copies` holds the same bytes: then the digest
/// is what was damaged, and once the file has parsed the digests of it and of the copies that agree are written anew.
class SaveDataReader final : public IResultCallback {
 public:
  using Parser = std::function<bool(engine::ByteView body)>;

  /// A file of more than `limit` bytes is damaged.
  SaveDataReader(std::string path, std::uint64_t limit, Parser parse, std::vector<std::string> copies,
                 engine::Callback<void(bool)> onLoaded);

  void Run() override;
  void Invoke(SaveLoadUpdater& queue) override;
  bool Orphan() override { return false; }

 private:
  std::string _filePath;
  std::uint64_t _limit;
  Parser _buf2Data;
  engine::Callback<void(bool)> _onLoaded;
  std::vector<std::string> _copies;
  std::optional<engine::Bytes> _buf;  ///< The plain body.
  std::string _errorMsg;
  std::error_code _errorCause;
  std::string _unreadablePath;         ///< The file, or its digest, that the system would not read.
  engine::Bytes _stored;               ///< The file's bytes, where digests are to be written anew.
  std::vector<std::string> _unsealed;  ///< The file and its copies that agree with it but not with their digests.
};

/// Writes anew the digests of files that hold the given bytes, as `SaveDataReader` found them.
class SaveDigestRenewer final : public IResultCallback {
 public:
  SaveDigestRenewer(std::vector<std::string> files, engine::Bytes stored);

  void Run() override;
  void Invoke(SaveLoadUpdater& queue) override;
  bool Orphan() override { return true; }

 private:
  std::vector<std::string> _files;
  engine::Bytes _stored;
  std::string _errorMsg;
};

/// Copies a player's file over another, with its digest. A damaged file is never copied, nor one without a digest
/// over one that verifies.
class SaveDataCpier final : public IResultCallback {
 public:
  SaveDataCpier(std::string source, std::string destination, engine::Callback<void(bool)> onCopied);

  void Run() override;
  void Invoke(SaveLoadUpdater& queue) override;
  bool Orphan() override;

 private:
  std::string _srceFilePath;
  std::string _destFilePath;
  engine::Callback<void(bool)> _onCopied;
  std::string _errorMsg;
};

}  // namespace game
