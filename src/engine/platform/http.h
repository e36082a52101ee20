#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/platform/background_task.h"

namespace engine {

/// One HTTP or HTTPS request, sent as it is made and polled from the main thread. Certificates are verified.
/// Destroying it aborts it.
class HttpRequest {
 public:
  enum class Outcome {
    Success,
    ConnectionError,  ///< No whole answer came: unreachable, cut off, timed out or aborted.
    ProtocolError,    ///< The server answered with an error status.
  };

  /// Names and values, sent URL-encoded in this order.
  using Form = std::vector<std::pair<std::string, std::string>>;

  /// A GET without a time limit.
  explicit HttpRequest(std::string url);
  /// A form post. A limit of 0 is none.
  HttpRequest(std::string url, Form form, int timeoutSeconds);
  ~HttpRequest() { Abort(); }

  bool IsDone() { return _task.IsDone(); }
  /// The request ends soon after, as a connection error.
  void Abort() { _aborted = true; }

  const std::string& Url() const { return _url; }
  /// How long a download may bring nothing before it counts as cut off; tests shorten it. It applies to later requests.
  static void SetStallSeconds(long seconds) { _stallSeconds = seconds; }
  /// Of the answer's body, so far.
  std::uint64_t DownloadedBytes();

  // For a request that is done.
  Outcome Result() const { return _outcome; }
  /// 0 when no status came.
  int ResponseCode() const { return _responseCode; }
  const std::string& ErrorText() const { return _errorText; }
  const Bytes& Body() const { return _body; }

 private:
  void Perform();
  bool Receive(ByteView piece);

  static inline std::atomic<long> _stallSeconds = 60;

  const std::string _url;
  const std::optional<Form> _form;
  const int _timeoutSeconds = 0;

  std::atomic<bool> _aborted = false;
  std::atomic<std::uint64_t> _received = 0;

  Outcome _outcome = Outcome::ConnectionError;
  int _responseCode = 0;
  std::string _errorText;
  Bytes _body;

  BackgroundTask _task{[this] { Perform(); }};  // Last, so that it starts after and ends before all that it uses.
};

}  // namespace engine
