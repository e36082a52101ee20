/*
 * Builds error codes from a category and a value, all of them through CreateErrorCode. A
 * transfer's reply is judged in two parts: Migration_NetworkHttpError names a failure of the
 * connection or the HTTP status, and the function of the transfer's step names a verdict given in
 * the body.
 */
#include "game/foundation/server_api/error_code.h"

#include "engine/core/log.h"
#include "engine/platform/http.h"

namespace game {
namespace {

using Category = ErrorCode::ErrorCodeCategory;

std::string ApplicationError(Category category, const ServerApi::ResponseBase& reply) {
  // Any other reply becomes 33-0001, whatever its error_code, so that an HTTP status is not
  // mistaken for a verdict of this step.
  const bool answered = reply.result_category == ServerApi::ResultCategory::Application;
  return answered ? ErrorCode::CreateErrorCode(category, reply.error_code)
                  : ErrorCode::CreateErrorCode(Category::Migration_Fatal, 1);
}

}  // namespace

std::string ErrorCode::CreateErrorCode(Category category, std::int64_t value) {
  // The value is padded with zeros to four digits: 2 in category 34 gives 34-0002.
  return engine::Format("{0:D2}-{1:D4}", category, value);
}

std::string ErrorCode::AssetBundle_NetworkHttpError(const engine::HttpRequest& request) {
  // Only this outcome shows its status in the code. Every other one gives 11-0001, and just the
  // log tells them apart.
  if (request.Result() == engine::HttpRequest::Outcome::ProtocolError) {
    engine::LogError("[ErrCode] HttpError url :{0}", request.Url());
    engine::LogError("[ErrCode] HttpError code:{0} msg:{1}", request.ResponseCode(), request.ErrorText());
    return CreateErrorCode(Category::AssetBundle_Http, request.ResponseCode());
  }
  engine::LogError("[ErrCode] NetworkError url :{0}", request.Url());
  engine::LogError("[ErrCode] NetworkError code:{0} msg:{1}", request.ResponseCode(), request.ErrorText());
  return CreateErrorCode(Category::AssetBundle_Network, 1);
}

std::string ErrorCode::AssetBundle_ApplicationError(std::int64_t value) {
  return CreateErrorCode(Category::AssetBundle_Application, value);
}

std::optional<std::string> ErrorCode::Migration_NetworkHttpError(const ServerApi::ResponseBase& reply) {
  // An empty result means that the body holds the verdict, to be turned into a code by the
  // function of the step.
  if (reply.result_category == ServerApi::ResultCategory::Application) return std::nullopt;
  const bool isHttp = reply.result_category == ServerApi::ResultCategory::Http;
  // A reply with status 503 gives 32-0503; one of the Network category keeps its error_code behind
  // 31.
  return CreateErrorCode(isHttp ? Category::Migration_Http : Category::Migration_Network, reply.error_code);
}

std::string ErrorCode::Migration_UploadApplicationError(const ServerApi::ResponseBase& reply) {
  return ApplicationError(Category::Migration_UploadApi, reply);
}

std::string ErrorCode::Migration_InquireApplicationError(const ServerApi::ResponseBase& reply) {
  return ApplicationError(Category::Migration_InquireApi, reply);
}

std::string ErrorCode::Migration_DownloadApplicationError(const ServerApi::ResponseBase& reply) {
  return ApplicationError(Category::Migration_DownloadApi, reply);
}

// For a verdict that comes as a bare number; it shares category 36 with the overload that takes a
// reply.
std::string ErrorCode::Migration_DownloadApplicationError(std::int64_t value) {
  return CreateErrorCode(Category::Migration_DownloadApi, value);
}

std::string ErrorCode::Migration_CompleteApplicationError(const ServerApi::ResponseBase& reply) {
  return ApplicationError(Category::Migration_CompleteApi, reply);
}

}  // namespace game
