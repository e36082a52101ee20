#pragma once

#include "engine/core/bytes.h"
#include "engine/core/result.h"

namespace game::SaveDataMigration {

/// The transfer package: the settings, the voices, the list of downloaded content and the user file, each as it lies
/// on disk and with its digest. Neither direction may run while the save's worker is busy.
struct Converter {
  /// Fails when a file other than a voice is missing.
  static engine::Result<engine::Bytes> CreateUploadBinary();

  /// Replaces this device's save with the package's, and drops the downloaded content, which the next start fetches
  /// anew. A package that is refused or does not fit on the disk changes nothing. Whatever fails later leaves the old
  /// user file or the new one, and applying the package again completes the work.
  static engine::Result<> ApplyDownloadBinary(engine::ByteView bin);
};

}  // namespace game::SaveDataMigration
