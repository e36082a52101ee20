#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "engine/platform/http.h"
#include "engine/scene/routine.h"
#include "game/foundation/server_api/response_base.h"

namespace game::ServerApi {

template <class Response>
using OnComplete = engine::Callback<void(Response)>;

/// A completion that keeps the result in a local of the routine that awaits the call.
template <class Result>
OnComplete<Result> StoreIn(Result& target) {
  return engine::Unowned([&target](Result result) { target = std::move(result); });
}

/// The frame of a call of a server function: one form post, answered by one JSON object.
class ApiUtility {
 public:
  using Form = engine::HttpRequest::Form;

  /// Calls `onComplete` once, whatever happens. A `Response` takes its own fields from the JSON in `Read`.
  template <class Response>
  static engine::Routine RequestRoutine(std::string url, Form form, OnComplete<Response> onComplete) {
    Response response;
    engine::Json body;
    // Each parameter is moved once; the tidy check reads the coroutine's own copies of them as later uses.
    co_await Exchange(std::move(url), std::move(form), &response, &body);  // NOLINT(bugprone-use-after-move)
    response.Read(body);
    onComplete(std::move(response));
  }

  /// A whole number of a reply; 0 when it is absent.
  static std::int64_t ReadInt64(const engine::Json& number);
  /// The body of a reply, which is refused unless it is an object whose error code, if any, is a number.
  static engine::Result<engine::Json> ParseReply(engine::ByteView bytes);

 private:
  static engine::Routine Exchange(std::string url, Form form, ResponseBase* outcome, engine::Json* body);
};

}  // namespace game::ServerApi
