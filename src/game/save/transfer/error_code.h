#pragma once

namespace game::SaveDataMigration {

/// The `error_code` of a reply whose category is `Application`.
struct ErrorCode {
  // From the server.
  static constexpr int ERROR_NONE = 0;
  static constexpr int ERROR_INVALID_ARGUMENT = 1001;
  static constexpr int ERROR_INVALID_METHOD = 1002;
  /// With `retry_after`, the server has no room for an upload now.
  static constexpr int ERROR_STORAGE_OPERATION = 1003;
  /// The server holds calls at this code or from this address back for the reply's `retry_after` seconds.
  static constexpr int ERROR_TRY_LATER = 1004;
  static constexpr int ERROR_NOT_FOUND = 2001;  ///< No save waits under this code and password.

  // From the client.
  static constexpr int ERROR_CLIENT_ERROR = 3001;  ///< The reply cannot be read.
  static constexpr int ERROR_FORCEABORT = 3002;
  static constexpr int ERROR_UPLOAD_VERIFY = 6001;     ///< The server's echo differs from what was sent.
  static constexpr int ERROR_DOWNLOAD_EXTRACT = 6002;  ///< The package could not be applied.
};

}  // namespace game::SaveDataMigration
