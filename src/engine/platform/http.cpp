/*
 * Carries out one request with libcurl inside the background task that starts as the object's last
 * member is built. `Perform` sets up the transfer and blocks in it, while libcurl calls back into
 * `Receive` with pieces of the body and into a progress callback that watches for an abort. The
 * abort flag and the byte count are atomic because they are shared while the transfer runs.
 * Outcome, status, error text and body are plain members, so they may be read only once the
 * request is done.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <memory>

#include "engine/core/format.h"

namespace engine {
namespace {

/// Answers are kept in memory, so an endless one must end somewhere.
constexpr std::size_t kLargestBody = std::size_t{512} << 20;
constexpr long kMostRedirects = 8;
constexpr int kFirstErrorStatus = 300;

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

Handle NewHandle() {
  // A static local is initialised exactly once, even when several requests start together on
  // different threads.
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  return {curl_easy_init(), curl_easy_cleanup};
}

std::string Escape(CURL* curl, const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(curl, text.c_str(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

// The form {a: "1 2", b: "&"} becomes `a=1%202&b=%26`.
std::string Encode(CURL* curl, const HttpRequest::Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    body += Escape(curl, name) + "=" + Escape(curl, value);
  }
  return body;
}

}  // namespace

HttpRequest::HttpRequest(std::string url) : _url(std::move(url)) {}

HttpRequest::HttpRequest(std::string url, Form form, int timeoutSeconds)
    : _url(std::move(url)), _form(std::move(form)), _timeoutSeconds(timeoutSeconds) {}

std::uint64_t HttpRequest::DownloadedBytes() {
  // In lockstep the count stays 0 until the end, so that no caller sees a partial number that
  // depends on timing.
  return BackgroundTask::IsLockstep() && !IsDone() ? 0 : _received.load();
}

bool HttpRequest::Receive(ByteView piece) {
  // A refusal makes the write callback answer 0 for a piece that has bytes, which libcurl treats
  // as a write error that ends the transfer.
  if (_aborted || _body.size() + piece.size() > kLargestBody) return false;
  _body.insert(_body.end(), piece.begin(), piece.end());
  _received = _body.size();
  return true;
}

void HttpRequest::Perform() {
  const Handle handle = NewHandle();
  CURL* curl = handle.get();
  const curl_write_callback onData = [](char* data, size_t, size_t size, void* self) -> size_t {
    return static_cast<HttpRequest*>(self)->Receive(AsBytes({data, size})) ? size : 0;
  };
  // libcurl calls this even while no data arrives, so an abort also ends a silent transfer.
  const curl_xferinfo_callback onProgress = [](void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
    return static_cast<HttpRequest*>(self)->_aborted;
  };
  curl_easy_setopt(curl, CURLOPT_URL, _url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(_timeoutSeconds));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
  if (_form) {
    const std::string body = Encode(curl, *_form);
    // Without its size, the library takes the body for a text and drops one of more than eight megabytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    // Copied at once, because `body` is gone before the transfer runs; the size must be set before
    // this.
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body.c_str());
  } else {
    // Only downloads follow redirects: a form may hold a secret meant for this host alone.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    if (_url.starts_with("https:")) curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // A transfer that brings nothing for so long has lost its connection without being told.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, _stallSeconds.load());
  }

  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // Read after a failure too: an answer cut off midway keeps its status, while the outcome stays
  // at its initial `ConnectionError`.
  _responseCode = static_cast<int>(status);
  if (code != CURLE_OK) {
    _errorText = _aborted ? "Request aborted" : curl_easy_strerror(code);
  } else if (_responseCode >= kFirstErrorStatus) {
    // A form post answered with 302 ends here, since its redirect is not followed.
    _outcome = Outcome::ProtocolError;
    _errorText = Format("HTTP status {0}", _responseCode);
  } else {
    _outcome = Outcome::Success;
  }
}

}  // namespace engine
