#pragma once

#include <cstdint>
#include <string>

namespace game::ServerApi {

/// How a call of a server function ended.
enum class ResultCategory : std::int32_t {
  Http,         ///< The server answered with an error status, which is the `error_code`.
  Network,      ///< No whole answer came.
  Application,  ///< A body came; `error_code` is the server's verdict, or the client's on that body.
};

/// What every reply of a server function has. The names of the fields are the keys of the reply's JSON.
struct ResponseBase {
  ResultCategory result_category = ResultCategory::Application;
  std::int64_t error_code = 0;
  std::string error_string;
  /// Seconds to wait before the next call, when the server holds calls back; 0 otherwise.
  std::int64_t retry_after = 0;
};

}  // namespace game::ServerApi
