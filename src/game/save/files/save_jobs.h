#pragma once

#include <functional>
#include <optional>
#include <string>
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
};

/// Reads and deciphers a file, and has it parsed on the main thread.
class SaveDataReader final : public IResultCallback {
 public:
  using Parser = std::function<bool(engine::ByteView body)>;

  SaveDataReader(std::string path, Parser parse, engine::Callback<void(bool)> onLoaded);

  void Run() override;
  void Invoke(SaveLoadUpdater& queue) override;
  bool Orphan() override { return false; }

 private:
  std::string _filePath;
  Parser _buf2Data;
  engine::Callback<void(bool)> _onLoaded;
  std::optional<engine::Bytes> _buf;  ///< The plain body.
  std::string _errorMsg;
};

/// Copies a file over another.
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
