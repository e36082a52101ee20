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
class SaveDataReader final : public IResultCallback {
 public:
  using Parser = std::function<bool(engine::ByteView body)>;

  /// A file of more than `limit` bytes is damaged.
  SaveDataReader(std::string path, std::uint64_t limit, Parser parse, engine::Callback<void(bool)> onLoaded);

  void Run() override;
  void Invoke(SaveLoadUpdater& queue) override;
  bool Orphan() override { return false; }

 private:
  std::string _filePath;
  std::uint64_t _limit;
  Parser _buf2Data;
  engine::Callback<void(bool)> _onLoaded;
  std::optional<engine::Bytes> _buf;  ///< The plain body.
  std::string _errorMsg;
  std::error_code _errorCause;
  std::string _unreadablePath;  ///< The file, or its digest, that the system would not read.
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
