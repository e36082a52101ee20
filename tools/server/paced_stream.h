#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>

#include "server/connection_limits.h"

namespace server {

/// One connection, which gives up on a peer that is too slow: the headers of a request must arrive within a time
/// limit, and the body, and the answer, at a least pace. No read or write waits longer than `idleSeconds`.
class PacedStream final : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  /// `stopping` is asked between short waits.
  PacedStream(int socket, const ConnectionLimits& limits, std::function<bool()> stopping);

  /// Waits for the first byte of the next request, and starts its clock. False when none came in time.
  bool AwaitRequest(bool first);

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  int socket() const override { return _socket; }

 private:
  struct Pace {
    Clock::time_point start;
    double bytes = 0;
  };

  Clock::time_point ReadDeadline() const;
  Clock::time_point WriteDeadline() const;
  /// Whether the socket becomes ready for `events` before `deadline`.
  bool WaitFor(short events, Clock::time_point deadline) const;
  void NoteHeaderBytes(const char* bytes, size_t size);

  int _socket;
  ConnectionLimits _limits;
  std::function<bool()> _stopping;
  Clock::time_point _headersDue;
  int _headerEndSeen = 0;  ///< How much of the blank line that ends the headers has come.
  bool _inBody = false;
  Pace _body;
  bool _answering = false;
  Pace _answer;
};

}  // namespace server
