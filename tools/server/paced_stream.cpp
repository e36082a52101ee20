/*
 * Reads and writes a socket in waits that end at a deadline, which is worked out anew from how far
 * the request or the answer has come. `AwaitRequest` has to run before the first read of each
 * request, since it sets the header deadline and clears the state of the request before. `read`
 * looks for the blank line after the headers and changes from that fixed deadline to the pace of
 * the body. `write` starts the pace of the answer.
 */
#include "server/paced_stream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <string_view>

namespace server {
namespace {

using Clock = PacedStream::Clock;

// Bounds how long a wait can go on before `_stopping` is asked again.
constexpr auto kLongestPoll = std::chrono::milliseconds(100);
constexpr std::string_view kHeaderEnd = "\r\n\r\n";
/// The status line of an answer that another follows: 100 to 199.
constexpr std::string_view kInterimAnswer = "HTTP/1.1 1";

Clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Leaves `ip` and `port` as they were when a lookup fails. The numeric flags keep it from asking a
// name server.
void AddressOf(int socket, bool remote, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if ((remote ? getpeername(socket, generic, &length) : getsockname(socket, generic, &length)) != 0) return;
  char host[NI_MAXHOST];
  char service[NI_MAXSERV];
  if (getnameinfo(generic, length, host, sizeof(host), service, sizeof(service), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
    return;
  ip = host;
  port = std::atoi(service);
}

}  // namespace

PacedStream::PacedStream(int socket, const ConnectionLimits& limits, std::function<bool()> stopping)
    : _socket(socket), _limits(limits), _stopping(std::move(stopping)) {}

bool PacedStream::AwaitRequest(bool first) {
  const Clock::time_point now = Clock::now();
  // A new connection has its header time from the start; a kept one from the request's first byte.
  if (!first && !WaitFor(POLLIN, now + Seconds(_limits.idleSeconds))) return false;
  _headersDue = (first ? now : Clock::now()) + Seconds(_limits.headerSeconds);
  _headerEndSeen = 0;
  _inBody = false;
  _answering = false;
  return true;
}

Clock::time_point PacedStream::ReadDeadline() const {
  const Clock::time_point idle = Clock::now() + Seconds(_limits.idleSeconds);
  if (!_inBody) return std::min(idle, _headersDue);
  // The time allowed grows with what has come: with 10 idle seconds and 1000 bytes a second, a
  // body of which 5000 bytes are in must send more within 15 seconds of its start.
  return std::min(idle, _body.start + Seconds(_limits.idleSeconds + _body.bytes / _limits.bytesPerSecond));
}

Clock::time_point PacedStream::WriteDeadline() const {
  const Clock::time_point idle = Clock::now() + Seconds(_limits.idleSeconds);
  if (!_answering) return idle;
  return std::min(idle, _answer.start + Seconds(_limits.idleSeconds + _answer.bytes / _limits.bytesPerSecond));
}

bool PacedStream::WaitFor(short events, Clock::time_point deadline) const {
  for (;;) {
    if (_stopping()) return false;
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return false;
    pollfd watched{.fd = _socket, .events = events, .revents = 0};
    const auto slice = std::min<Clock::duration>(left, kLongestPoll);
    // Rounded up, since a rest of less than a millisecond would become 0 and make the loop spin
    // until the deadline.
    const int ready = poll(&watched, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(slice).count()));
    // An error or a hang-up counts as ready too; the `recv` or `send` that follows reports it.
    if (ready > 0) return true;
    // A slice that ran out (0) or a signal only leads to another round, which checks the stop and
    // the deadline again.
    if (ready < 0 && errno != EINTR) return false;
  }
}

bool PacedStream::is_readable() const { return WaitFor(POLLIN, ReadDeadline()); }
bool PacedStream::is_writable() const { return WaitFor(POLLOUT, WriteDeadline()); }

ssize_t PacedStream::read(char* ptr, size_t size) {
  ssize_t received = -1;
  do {
    if (!WaitFor(POLLIN, ReadDeadline())) return -1;
    // Never blocks: if the readiness that `poll` saw is gone, EAGAIN leads back to the wait, which
    // keeps to the deadline.
    received = recv(_socket, ptr, size, MSG_DONTWAIT);
  } while (received < 0 && (errno == EAGAIN || errno == EINTR));
  // 0 means that the peer has closed its side.
  if (received <= 0) return received;
  if (_inBody) {
    _body.bytes += static_cast<double>(received);
  } else {
    NoteHeaderBytes(ptr, static_cast<size_t>(received));
  }
  return received;
}

void PacedStream::NoteHeaderBytes(const char* bytes, size_t size) {
  for (size_t at = 0; at < size; ++at) {
    // The count is a member, so the blank line may be split over several reads. A '\r' that breaks
    // a match can begin a new one: in "\r\r\n\r\n" the count goes 1, 1, 2, 3, 4.
    _headerEndSeen = bytes[at] == kHeaderEnd[_headerEndSeen] ? _headerEndSeen + 1 : bytes[at] == '\r' ? 1 : 0;
    if (_headerEndSeen == std::ssize(kHeaderEnd)) {
      _inBody = true;
      // Bytes after the blank line belong to the body already: if it ends at index 59 of 100
      // bytes, 40 are counted.
      _body = {Clock::now(), static_cast<double>(size - at - 1)};
      return;
    }
  }
}

ssize_t PacedStream::write(const char* ptr, size_t size) {
  // The go-ahead for a body that waits for it is sent before the body is read: the answer proper has its pace from
  // its own first byte, not from there.
  if (!_answering && !std::string_view(ptr, size).starts_with(kInterimAnswer)) {
    _answering = true;
    _answer = {Clock::now(), 0};
  }
  ssize_t sent = -1;
  do {
    if (!WaitFor(POLLOUT, WriteDeadline())) return -1;
    // Without MSG_NOSIGNAL, writing to a connection that the peer has closed would raise SIGPIPE,
    // which ends the process by default.
    sent = send(_socket, ptr, size, MSG_DONTWAIT | MSG_NOSIGNAL);
  } while (sent < 0 && (errno == EAGAIN || errno == EINTR));
  if (sent < 0) return sent;
  if (_answering) _answer.bytes += static_cast<double>(sent);
  return sent;
}

void PacedStream::get_remote_ip_and_port(std::string& ip, int& port) const { AddressOf(_socket, true, ip, port); }
void PacedStream::get_local_ip_and_port(std::string& ip, int& port) const { AddressOf(_socket, false, ip, port); }

}  // namespace server
