#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "engine/core/date_time.h"
#include "engine/core/result.h"

// Two small files that remember where a transfer stands, so that the next start can take it up again.
namespace game::SaveDataMigration {

/// The cipher of the work files. Its key, vector and mask are settings of the build.
struct Encrypter {
  static engine::Bytes Encrypt(std::string_view text);
  static engine::Result<std::string> Decrypt(engine::Bytes data);
};

/// On the old device, from the choice of a password on. It is never deleted: the save now belongs elsewhere.
struct MigrationUploadWork {
  bool _complete = false;  ///< The server has the whole package.
  std::string _password;
  std::string _migrationCode;
  std::int64_t _expirationDate = 0;  ///< In milliseconds since 1970.

  static std::string FilePath();
  static bool Exists();
  static engine::Result<MigrationUploadWork> Read();
  engine::Result<> Write() const;

  engine::DateTime CalcExpirationLocalDate() const;
};

/// On the new device, from the entry of a code until the server has heard that the package arrived, or the code
/// turns out not to exist. Once the package is applied, a note beside it keeps its number of chunks, so that the next
/// start tells the server again if it was not told, instead of leaving the code open for a third device.
struct MigrationDownloadWork {
  std::string _migrationCode;
  std::string _password;
  std::string _localUUID;

  static std::string FilePath();
  static bool Exists();
  static engine::Result<MigrationDownloadWork> Read();
  engine::Result<> Write() const;
  /// Removes the record and its note.
  static void Delete();

  static std::string AppliedNotePath();
  /// Notes that the package of `divideCount` chunks is applied, and waits for the disk.
  static engine::Result<> NoteApplied(std::int32_t divideCount);
  /// The chunks of the package applied, if one was.
  static std::optional<std::int32_t> AppliedDivideCount();
};

}  // namespace game::SaveDataMigration
