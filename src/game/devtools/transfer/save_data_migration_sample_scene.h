#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/bytes.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/save/transfer/transfer_api.h"

namespace game::devtools {

/// Sends a block of its own random data through the four transfer functions, upload, inquiry, download and
/// completion, and says whether what came back equals what went. The player's saves are neither read nor written.
class SaveDataMigrationSampleScene final : public DevScene {
 public:
  static constexpr std::size_t kDataSize = 10240;

  /// Same length and same bytes.
  static bool CompareBinary(engine::ByteView data0, engine::ByteView data1) { return std::ranges::equal(data0, data1); }
  /// The status label's lines.
  std::string StatusText() const;

 private:
  void OnCreate() override;

  void Generate();
  engine::Routine UploadRoutine();
  engine::Routine InquireRoutine();
  engine::Routine DownloadRoutine();
  engine::Routine CompleteRoutine();
  /// True when the reply is a success; otherwise logs it and waits before the next try. `ended` is set for a code
  /// that no retry can change.
  engine::Routine Judge(const ServerApi::ResponseBase& reply, bool notFoundEnds, bool& success, bool& ended);
  void UpdateStatusText();

  std::optional<engine::Bytes> m_LocalData;
  std::int64_t m_DataSize = 0;
  std::string m_BackupCode;
  std::int64_t m_ExpireTime = 0;
  std::optional<engine::Bytes> m_DownloadedData;
  std::string m_DownloadUuid;
  int m_DownloadDivideCount = 0;
  /// The server refuses an upload without a password, so each run makes one of its own and tells nobody.
  std::string _password;

  engine::Ref<engine::Button> m_GenerateButton, m_UploadButton, m_InquireButton, m_DownloadButton, m_CompleteButton;
  engine::Ref<engine::Text> m_StatusText;
};

}  // namespace game::devtools
