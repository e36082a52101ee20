#include "game/save/transfer/api_utility.h"

#include "engine/core/log.h"
#include "game/save/transfer/error_code.h"

namespace game::ServerApi {
namespace {

constexpr int kTimeoutSeconds = 300;
constexpr float kBackstopSeconds = kTimeoutSeconds * 1.2f;  // In case the transport does not keep its own limit.

}  // namespace

engine::Routine ApiUtility::Exchange(std::string url, Form form, ResponseBase* outcome, engine::Json* body) {
  using Outcome = engine::HttpRequest::Outcome;

  engine::HttpRequest request(std::move(url), std::move(form), kTimeoutSeconds);
  for (float backstop = kBackstopSeconds; !request.IsDone();) {
    co_await engine::NextFrame();
    backstop -= engine::Time::Delta();
    if (backstop <= 0) request.Abort();
  }

  if (request.Result() == Outcome::ConnectionError) {
    *outcome = {ResultCategory::Network, 0, request.ErrorText()};
  } else if (request.Result() == Outcome::ProtocolError) {
    *outcome = {ResultCategory::Http, request.ResponseCode(), request.ErrorText()};
  } else if (auto reply = ParseReply(request.Body())) {
    *body = std::move(*reply);
    *outcome = {ResultCategory::Application, ReadInt64((*body)["error_code"]), (*body)["error_string"].AsString()};
    if ((*body)["retry_after"].IsNumber())
      outcome->retry_after = std::max<std::int64_t>(0, ReadInt64((*body)["retry_after"]));
  } else {
    engine::LogError("response parse exception:{0} msg:{0}", reply.Message());
    engine::LogError("size:{0}", request.Body().size());
    *outcome = {ResultCategory::Application, SaveDataMigration::ErrorCode::ERROR_CLIENT_ERROR, ""};
  }
}

engine::Result<engine::Json> ApiUtility::ParseReply(engine::ByteView bytes) {
  // The parser's own message may quote the body, and a cut-off body can hold a transfer code and a whole save.
  engine::Result<engine::Json> reply = engine::Json::Parse(engine::AsText(bytes));
  if (!reply || !reply->IsObject()) return engine::Error{"The reply is not a JSON object"};
  if (reply->Has("error_code") && !(*reply)["error_code"].IsNumber()) return engine::Error{"error_code is no number"};
  return reply;
}

std::int64_t ApiUtility::ReadInt64(const engine::Json& number) {
  constexpr double kLargestExact = 9'007'199'254'740'992;
  return static_cast<std::int64_t>(std::clamp(number.AsNumber(), -kLargestExact, kLargestExact));
}

}  // namespace game::ServerApi
