#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "engine/core/date_time.h"
#include "game/save/transfer/api_utility.h"

// The four calls of an account transfer. Each stops at its first failed reply and hands that on; none retries.
namespace game::SaveDataMigration {

/// Where the four functions are served. It starts as the build's setting; the application may point it elsewhere.
void SetServerUrl(std::string_view url);

/// The old device sends its package and is given a code.
struct UploadApi {
  static constexpr std::string_view API_URL = "dog-migration-upload";
  static constexpr std::size_t DIVIDE_SIZE = 8'388'608;  ///< Characters of Base64 in a chunk.

  struct Request {
    engine::Bytes data;
    std::string password;
  };

  struct Response : ServerApi::ResponseBase {
    std::string backup_code;
    std::int64_t expire_time = 0;         ///< In milliseconds since 1970.
    std::optional<std::string> data_str;  ///< The server's echo of what it stored.

    /// In local time.
    engine::DateTime ExpireDate() const;
    void Read(const engine::Json& reply);
  };

  static engine::Routine SendRoutine(Request request, ServerApi::OnComplete<Response> onComplete);
  static bool CompareBinary(engine::ByteView first, engine::ByteView second);
};

/// The new device asks whether a package waits, and how large it is.
struct InquireApi {
  static constexpr std::string_view API_URL = "dog-migration-inquire";

  struct Request {
    std::string backup_code;
    std::string password;
    std::string local_uuid;  ///< The same in every call of one attempt.
  };

  struct Response : ServerApi::ResponseBase {
    std::int64_t data_size = 0;  ///< In bytes.
    int divide_count = 0;

    void Read(const engine::Json& reply);
  };

  static engine::Routine SendRoutine(Request request, ServerApi::OnComplete<Response> onComplete);
};

/// The new device fetches the package.
struct DownloadApi {
  static constexpr std::string_view API_URL = "dog-migration-download";

  struct Request {
    std::string backup_code;
    std::string password;
    std::string local_uuid;
    int divide_count = 0;
  };

  struct Response : ServerApi::ResponseBase {
    std::optional<std::string> data_str;
    engine::Bytes data;  ///< All chunks, decoded by the client.

    void Read(const engine::Json& reply);
  };

  static engine::Routine SendRoutine(Request request, ServerApi::OnComplete<Response> onComplete);
};

/// The new device says that it has the package, which the server may then forget.
struct CompleteApi {
  static constexpr std::string_view API_URL = "dog-migration-complete";

  using Request = DownloadApi::Request;

  struct Response : ServerApi::ResponseBase {
    void Read(const engine::Json& /*reply*/) {}
  };

  static engine::Routine SendRoutine(Request request, ServerApi::OnComplete<Response> onComplete);
};

}  // namespace game::SaveDataMigration
