/*
 * Performs the server calls of a transfer as form posts. Upload cuts the package's Base64 text
 * into chunks and checks the server's echo of each, then of the whole; download fetches the chunks
 * in order, joins them and decodes the result. Inquire reads a `divide_count`, and the download
 * and complete requests each carry one. Failures found on this side are written into the reply's
 * `error_code`, so the caller has one place to look.
 */
#include "game/save/transfer/transfer_api.h"

#include "build_settings.h"
#include "engine/platform/crypto.h"
#include "game/save/transfer/error_code.h"
#include "game/save/transfer/transfer_utility.h"

namespace game::SaveDataMigration {
namespace {

using ServerApi::ApiUtility;
using Form = ApiUtility::Form;

// Read anew for each post, so a change during an upload or download applies from the next chunk
// on.
std::string serverUrl = build_settings::kTransferUrl;

template <class Api>
engine::Routine Post(Form form, ServerApi::OnComplete<typename Api::Response> onComplete) {
  // Adds a slash only where it is missing: "host" and "host/" both give
  // "host/dog-migration-upload".
  const std::string url = engine::Format(serverUrl.ends_with('/') ? "{0}{1}" : "{0}/{1}", serverUrl, Api::API_URL);
  return ApiUtility::RequestRoutine(url, std::move(form), std::move(onComplete));
}

std::string PassHash(const std::string& password) {
  // An empty password is sent as an empty field, not as the hash of an empty string.
  return password.empty() ? "" : Utility::CalcPasswordHash(password);
}

/// The fields with which each of the new device's calls begins.
Form Credentials(const auto& request) {
  return {{"backup_code", request.backup_code},
          {"pass_hash", PassHash(request.password)},
          {"local_uuid", request.local_uuid}};
}

std::optional<std::string> ReadText(const engine::Json& text) {
  // Keeps "no text" apart from an empty text, which is a valid echo for an empty last chunk.
  return text.IsString() ? std::optional(text.AsString()) : std::nullopt;
}

}  // namespace

void SetServerUrl(std::string_view url) { serverUrl = url; }

engine::DateTime UploadApi::Response::ExpireDate() const { return Utility::ToLocalDate(expire_time); }

void UploadApi::Response::Read(const engine::Json& reply) {
  backup_code = reply["backup_code"].AsString();
  expire_time = ApiUtility::ReadInt64(reply["expire_time"]);
  data_str = ReadText(reply["data_str"]);
}

bool UploadApi::CompareBinary(engine::ByteView first, engine::ByteView second) {
  // Different lengths settle the answer without hashing.
  return first.size() == second.size() && engine::Md5(first) == engine::Md5(second);
}

engine::Routine UploadApi::SendRoutine(Request request, ServerApi::OnComplete<Response> onComplete) {
  const std::string text = engine::EncodeBase64(request.data);
  // A text of 8,388,607 characters gives 1 chunk; one of 8,388,608 gives 2, the second empty. In
  // that case substr starts exactly at the end of the text, which is allowed and yields an empty
  // string.
  const std::size_t count = text.size() / DIVIDE_SIZE + 1;  // The server expects the last chunk even if it is empty.
  const std::string passHash = PassHash(request.password);

  Response reply;
  // Both are gathered across the rounds, because `reply` is filled again by each post.
  std::string code;
  std::string echoes;
  for (std::size_t index = 0; index < count && Utility::IsNoError(reply); ++index) {
    const std::string chunk = text.substr(index * DIVIDE_SIZE, DIVIDE_SIZE);
    Form form = {
        {"data", chunk}, {"pass_hash", passHash}, {"index", std::to_string(index)}, {"count", std::to_string(count)}};
    // The first chunk has no code to send yet; its reply supplies the one that later chunks carry.
    if (index != 0) form.emplace_back("backup_code", code);
    co_await Post<UploadApi>(std::move(form), ServerApi::StoreIn(reply));
    if (!Utility::IsNoError(reply)) break;

    if (code.empty()) code = reply.backup_code;
    if (reply.data_str && CompareBinary(engine::AsBytes(chunk), engine::AsBytes(*reply.data_str))) {
      echoes += *reply.data_str;
    } else {
      // A missing echo counts as a mismatch. The error also ends the loop, through its condition.
      reply.error_code = ErrorCode::ERROR_UPLOAD_VERIFY;
    }
  }

  if (Utility::IsNoError(reply)) {
    const std::optional<engine::Bytes> stored = engine::DecodeBase64(echoes);
    // Compares with the original bytes, so this covers the Base64 step and the joining as well as
    // the single chunks.
    if (!stored || !CompareBinary(*stored, request.data)) reply.error_code = ErrorCode::ERROR_UPLOAD_VERIFY;
    // Replaces the last chunk's echo with that of the whole text.
    reply.data_str = std::move(echoes);
  }
  onComplete(std::move(reply));
}

void InquireApi::Response::Read(const engine::Json& reply) {
  data_size = ApiUtility::ReadInt64(reply["data_size"]);
  divide_count = reply["divide_count"].AsInt();
}

engine::Routine InquireApi::SendRoutine(Request request, ServerApi::OnComplete<Response> onComplete) {
  return Post<InquireApi>(Credentials(request), std::move(onComplete));
}

void DownloadApi::Response::Read(const engine::Json& reply) { data_str = ReadText(reply["data_str"]); }

engine::Routine DownloadApi::SendRoutine(Request request, ServerApi::OnComplete<Response> onComplete) {
  Response reply;
  // Without this, a count of 0 would skip the loop and pass as a successful download of nothing.
  if (request.divide_count <= 0) reply.error_code = ErrorCode::ERROR_CLIENT_ERROR;

  std::string text;
  for (int index = 0; index < request.divide_count && Utility::IsNoError(reply); ++index) {
    Form form = Credentials(request);
    form.emplace_back("index", std::to_string(index));
    co_await Post<DownloadApi>(std::move(form), ServerApi::StoreIn(reply));
    if (reply.data_str) {
      text += *reply.data_str;
    } else if (Utility::IsNoError(reply)) {
      // Set only when the reply reports success but brings no text; an error already in the reply
      // is kept.
      reply.error_code = ErrorCode::ERROR_CLIENT_ERROR;
    }
  }

  if (Utility::IsNoError(reply)) {
    // Decoded only once joined, so chunk borders need not fall between Base64 groups.
    std::optional<engine::Bytes> data = engine::DecodeBase64(text);
    if (!data) reply.error_code = ErrorCode::ERROR_CLIENT_ERROR;
    // If decoding fails, `data` is left empty beside the error.
    reply.data = std::move(data).value_or(engine::Bytes());
    reply.data_str = std::move(text);
  }
  onComplete(std::move(reply));
}

engine::Routine CompleteApi::SendRoutine(Request request, ServerApi::OnComplete<Response> onComplete) {
  Form form = Credentials(request);
  // Sends the number of chunks, whereas each download call sends only the index of one.
  form.emplace_back("count", std::to_string(request.divide_count));
  return Post<CompleteApi>(std::move(form), std::move(onComplete));
}

}  // namespace game::SaveDataMigration
