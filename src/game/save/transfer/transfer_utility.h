#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "game/foundation/server_api/response_base.h"

namespace game::SaveDataMigration {

/// The longest transfer password.
inline constexpr int PASSWORD_LENGTH = 10;

/// The password's rules, and what the player is told of a failure.
struct Utility {
  /// What the server is sent in place of the password, which must not be empty.
  static std::string CalcPasswordHash(std::string_view password);
  /// True when it has only ASCII letters and digits.
  static bool CheckPasswordValid(std::string_view password);

  static bool IsNoError(const ServerApi::ResponseBase& reply);
  static bool IsNotFound(const ServerApi::ResponseBase& reply);

  // Each gives nothing for a success.
  static std::optional<std::string> GetUploadApiErrorString(const ServerApi::ResponseBase& reply);
  static std::optional<std::string> GetInquireApiErrorString(const ServerApi::ResponseBase& reply);
  static std::optional<std::string> GetDownloadApiErrorString(const ServerApi::ResponseBase& reply);
  static std::optional<std::string> GetCompleteApiErrorString(const ServerApi::ResponseBase& reply);
  /// For a package that could not be applied.
  static std::string GetDownloadExtractErrorString();

  /// The local time of a moment that the server gives in milliseconds since 1970.
  static engine::DateTime ToLocalDate(std::int64_t unixMilliseconds);
};

}  // namespace game::SaveDataMigration
