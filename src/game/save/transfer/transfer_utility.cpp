/*
 * Turns the server's replies to the upload, inquire, download and complete calls into text for the
 * player, and prepares the password and the dates of a transfer. The error methods for the four
 * calls share `Explain` and hand it the function that makes their own error code. `Explain` goes
 * from the special cases to the general one, so the order of its tests decides which text wins.
 * Nothing here keeps state, so the calls need no order.
 */
#include "game/save/transfer/transfer_utility.h"

#include "engine/core/wall_clock.h"
#include "engine/platform/crypto.h"
#include "game/foundation/server_api/error_code.h"
#include "game/foundation/text/text_data.h"
#include "game/save/transfer/error_code.h"

namespace game::SaveDataMigration {
namespace {

using ServerApi::ResponseBase;
using ServerApi::ResultCategory;
using CodeText = game::ErrorCode;

std::string ErrorMessage(const std::string& code) {
  return engine::Format(TextData::GetText("AssetBundle_Error"), code);
}

/// Only an upload can find the server without room for it.
std::optional<std::string> Explain(const ResponseBase& reply, std::string (*applicationCode)(const ResponseBase&),
                                   bool upload = false) {
  if (Utility::IsNoError(reply)) return std::nullopt;
  if (Utility::IsNotFound(reply)) return TextData::GetText("MigrationDownload_NotFound");
  // `error_code` is compared only within the Application category. With another category the same
  // number must not select a wait or a storage text.
  const bool isVerdict = reply.result_category == ResultCategory::Application;
  if (isVerdict && reply.error_code == ErrorCode::ERROR_TRY_LATER) {
    // A wait of 0 or less is shown as 1, so the text never names an empty wait.
    return TextData::Format("Migration_TryLater", std::max<std::int64_t>(1, reply.retry_after));
  }
  // A store that is full for now: the game asks again after the wait, and the connection is not to blame.
  if (upload && isVerdict && reply.error_code == ErrorCode::ERROR_STORAGE_OPERATION && reply.retry_after > 0) {
    return TextData::Format("Migration_NoRoom", reply.retry_after, applicationCode(reply));
  }
  // An upload that meets a full store with `retry_after` 0 also ends here, with its application
  // code.
  return ErrorMessage(isVerdict ? applicationCode(reply) : *CodeText::Migration_NetworkHttpError(reply));
}

}  // namespace

std::string Utility::CalcPasswordHash(std::string_view password) {
  // Without this test an empty password would get a digest like any other. The caller has to treat
  // an empty result as a failure.
  if (password.empty()) {
    engine::LogError("password is empty");
    return {};
  }
  return engine::ToHex(engine::Md5(engine::AsBytes(password)));
}

bool Utility::CheckPasswordValid(std::string_view password) {
  // `all_of` is true for an empty range, so an empty password passes, and the length is not looked
  // at.
  return std::ranges::all_of(
      password, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

bool Utility::IsNoError(const ResponseBase& reply) {
  return reply.result_category == ResultCategory::Application && reply.error_code == ErrorCode::ERROR_NONE;
}

bool Utility::IsNotFound(const ResponseBase& reply) {
  return reply.result_category == ResultCategory::Application && reply.error_code == ErrorCode::ERROR_NOT_FOUND;
}

std::optional<std::string> Utility::GetUploadApiErrorString(const ResponseBase& reply) {
  return Explain(reply, &CodeText::Migration_UploadApplicationError, true);
}

std::optional<std::string> Utility::GetInquireApiErrorString(const ResponseBase& reply) {
  return Explain(reply, &CodeText::Migration_InquireApplicationError);
}

std::optional<std::string> Utility::GetDownloadApiErrorString(const ResponseBase& reply) {
  return Explain(reply, &CodeText::Migration_DownloadApplicationError);
}

std::optional<std::string> Utility::GetCompleteApiErrorString(const ResponseBase& reply) {
  return Explain(reply, &CodeText::Migration_CompleteApplicationError);
}

std::string Utility::GetDownloadExtractErrorString() {
  return ErrorMessage(CodeText::Migration_DownloadApplicationError(ErrorCode::ERROR_DOWNLOAD_EXTRACT));
}

engine::DateTime Utility::ToLocalDate(std::int64_t unixMilliseconds) {
  constexpr std::int64_t kYear9999 = 253'370'764'800;  // Seconds; the calendar ends soon after.
  // The division drops the milliseconds: 1500 becomes 1. A negative moment becomes 0, which is the
  // start of 1970, and the upper bound leaves room for the shift to local time.
  const std::int64_t seconds = std::clamp<std::int64_t>(unixMilliseconds / 1000, 0, kYear9999);
  return engine::WallClock::ToLocal(engine::DateTime::FromUnixSeconds(seconds));
}

}  // namespace game::SaveDataMigration
