#pragma once

namespace server {

/// The `error_code` of a transfer function's reply.
enum class Verdict {
  None = 0,
  InvalidArgument = 1001,
  InvalidMethod = 1002,
  StorageOperation = 1003,
  /// The call was not looked at, and may be made again once the reply's `retry_after` seconds (an integer, at least
  /// 1) have passed: too many wrong passwords at its code or from its address, too many uploads begun from its address,
  /// or too many passwords being checked at once. Answered with HTTP 200, so that a client reads the wait.
  TryLater = 1004,
  NotFound = 2001
};

/// The field of a `TryLater` reply that says how long to wait.
inline constexpr char kRetryAfterField[] = "retry_after";

}  // namespace server
