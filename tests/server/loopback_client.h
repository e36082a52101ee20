#pragma once

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace loopback {

/// Any address of 127.0.0.0/8 reaches the server on 127.0.0.1, so each stands for a caller of its own. There are
/// 62,500 of them before they repeat.
std::string Address(int caller);

struct Answer {
  int status = 0;
  std::map<std::string, std::string> headers;  ///< By lower-case name.
  std::string body;
};

/// A form post that closes its connection after the answer.
std::string FormPost(const std::string& path, const std::string& form, const std::string& extraHeaders = "");

/// Sends `request` from `source` to 127.0.0.1 and reads the answer to its end, then keeps the connection open for
/// `holdSeconds`, as some clients do. Nothing when the connection fails or closes before an answer, or none comes
/// within `timeoutSeconds`.
std::optional<Answer> Send(const std::string& source, int port, const std::string& request, double timeoutSeconds = 60,
                           double holdSeconds = 0);

/// Sends `head`, a request that waits for the server's go-ahead before its body, then the body in `pieces`, each
/// `intervalSeconds` after the one before, and reads the answer as `Send` does. Nothing without a go-ahead either.
std::optional<Answer> SendAfterGoAhead(const std::string& source, int port, const std::string& head,
                                       const std::vector<std::string>& pieces, double intervalSeconds);

/// Begins a request and then sends one more header line every `intervalSeconds`, never ending it, until the server
/// answers or closes, or `lastsSeconds` are over. One that `comesBack` begins again whenever it is cut off, until then.
class SlowClient {
 public:
  SlowClient(const std::string& source, int port, double intervalSeconds, double lastsSeconds, bool comesBack = false);
  ~SlowClient();
  SlowClient(const SlowClient&) = delete;
  SlowClient& operator=(const SlowClient&) = delete;

  /// Waits until it has ended.
  void Join();
  bool Connected() const { return _connected; }
  /// Whether the server ended it, and after how many seconds; the first time, for one that comes back.
  bool WasCut() const { return _cut; }
  double Seconds() const { return _seconds; }

 private:
  /// Whether the server cut it off.
  bool Run(const std::string& source, int port, double intervalSeconds, double lastsSeconds);

  std::atomic<bool> _connected = false;
  std::atomic<bool> _cut = false;
  std::atomic<double> _seconds = 0;
  std::thread _thread;
};

}  // namespace loopback
