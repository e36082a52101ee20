#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/foundation/server_api/response_base.h"

namespace engine {
class HttpRequest;
}

namespace game {

/// The short codes, such as 12-0404, that the player sees when a download or a transfer fails.
class ErrorCode {
 public:
  enum class ErrorCodeCategory {
    AssetBundle_Network = 11,
    AssetBundle_Http = 12,
    AssetBundle_Application = 13,
    Migration_Network = 31,
    Migration_Http = 32,
    Migration_Fatal = 33,
    Migration_UploadApi = 34,
    Migration_InquireApi = 35,
    Migration_DownloadApi = 36,
    Migration_CompleteApi = 37,
  };

  static std::string CreateErrorCode(ErrorCodeCategory category, std::int64_t value);

  /// Also logs the failed request.
  static std::string AssetBundle_NetworkHttpError(const engine::HttpRequest& request);
  static std::string AssetBundle_ApplicationError(std::int64_t value);

  /// Nothing when the function itself has answered.
  static std::optional<std::string> Migration_NetworkHttpError(const ServerApi::ResponseBase& reply);
  static std::string Migration_UploadApplicationError(const ServerApi::ResponseBase& reply);
  static std::string Migration_InquireApplicationError(const ServerApi::ResponseBase& reply);
  static std::string Migration_DownloadApplicationError(const ServerApi::ResponseBase& reply);
  static std::string Migration_DownloadApplicationError(std::int64_t value);
  static std::string Migration_CompleteApplicationError(const ServerApi::ResponseBase& reply);
};

}  // namespace game
