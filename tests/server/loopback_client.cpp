/*
 * Speaks HTTP over raw IPv4 sockets, so that a test can choose the source address and the pace of
 * every byte. A call connects, writes its request, reads until the server closes and only then
 * parses the text. A request should therefore ask for the connection to be closed, or the read
 * runs into its timeout and yields nothing. The slow client does its work on a thread of its own
 * and reports through atomics.
 */
#include "server/loopback_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace loopback {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// A connected socket, or -1.
int Connect(const std::string& source, int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, so the system picks a free one and many connections can share a source
  // address.
  sockaddr_in from{.sin_family = AF_INET};
  inet_pton(AF_INET, source.c_str(), &from.sin_addr);
  sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof(from)) != 0 ||
      connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof(to)) != 0) {
    close(socket);
    return -1;
  }
  return socket;
}

bool SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed
    // connection into an error instead of a SIGPIPE that would end the process.
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

/// What comes until the server closes, or nothing when it is silent for `timeoutSeconds` from the start.
std::string ReadToEnd(int socket, double timeoutSeconds) {
  std::string received;
  const Clock::time_point start = Clock::now();
  char buffer[65536];
  for (;;) {
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    // Worked out anew each round, so the limit covers the whole answer and not each gap. The added
    // millisecond keeps a rest such as 0.0004 s from becoming a poll of zero.
    const double left = timeoutSeconds - SecondsSince(start);
    if (left <= 0 || poll(&watched, 1, static_cast<int>(left * 1000) + 1) <= 0) return {};
    const ssize_t got = recv(socket, buffer, sizeof(buffer), 0);
    if (got <= 0) return received;
    received.append(buffer, static_cast<size_t>(got));
  }
}

std::optional<Answer> Parse(const std::string& text) {
  const size_t headEnd = text.find("\r\n\r\n");
  if (!text.starts_with("HTTP/1.") || headEnd == text.npos) return std::nullopt;
  Answer answer;
  // In "HTTP/1.1 200" the code starts at offset 9. The checks above guarantee at least 11
  // characters, so `substr` cannot throw.
  const std::optional<int> status = engine::ParseInt(text.substr(9, 3));
  answer.status = status.value_or(0);
  for (const std::string_view line : engine::Split(std::string_view(text).substr(0, headEnd), '\n')) {
    const size_t colon = line.find(':');
    if (colon == line.npos) continue;
    answer.headers[engine::ToLower(engine::Trim(line.substr(0, colon)))] = engine::Trim(line.substr(colon + 1));
  }
  answer.body = text.substr(headEnd + 4);
  return answer;
}

}  // namespace

std::string Address(int caller) {
  caller %= 250 * 250;
  return engine::Format("127.0.{0}.{1}", 1 + caller / 250, 2 + caller % 250);
}

// Each extra header must bring its own "\r\n", as the blank line follows directly.
std::string FormPost(const std::string& path, const std::string& form, const std::string& extraHeaders) {
  return engine::Format(
      "POST {0} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: {1}\r\nConnection: close\r\n{2}\r\n{3}",
      path, form.size(), extraHeaders, form);
}

std::optional<Answer> Send(const std::string& source, int port, const std::string& request, double timeoutSeconds,
                           double holdSeconds) {
  const int socket = Connect(source, port);
  if (socket < 0) return std::nullopt;
  const std::string received = SendAll(socket, request) ? ReadToEnd(socket, timeoutSeconds) : "";
  std::this_thread::sleep_for(std::chrono::duration<double>(holdSeconds));
  close(socket);
  return Parse(received);
}

std::optional<Answer> SendAfterGoAhead(const std::string& source, int port, const std::string& head,
                                       const std::vector<std::string>& pieces, double intervalSeconds) {
  constexpr std::string_view kGoAhead = "HTTP/1.1 100 Continue\r\n\r\n";
  const int socket = Connect(source, port);
  if (socket < 0) return std::nullopt;
  // Reads exactly as many bytes as the go-ahead has, which leaves the real answer in the socket.
  // Any other reply, such as an early refusal, fails the comparison and yields nothing.
  std::string received(kGoAhead.size(), '\0');
  bool open =
      SendAll(socket, head) && recv(socket, received.data(), received.size(), MSG_WAITALL) > 0 && received == kGoAhead;
  for (const std::string& piece : pieces) {
    if (!open) break;
    // The pause comes before the first piece too, so six pieces at 0.4 s take 2.4 s.
    std::this_thread::sleep_for(std::chrono::duration<double>(intervalSeconds));
    open = SendAll(socket, piece);
  }
  received = open ? ReadToEnd(socket, 60) : "";
  close(socket);
  return Parse(received);
}

// The thread starts in the initializer list and writes the atomics, so `_thread` must stay the
// last member declared. Only the first run is recorded.
SlowClient::SlowClient(const std::string& source, int port, double intervalSeconds, double lastsSeconds, bool comesBack)
    : _thread([=, this] {
        const Clock::time_point start = Clock::now();
        _cut = Run(source, port, intervalSeconds, lastsSeconds);
        _seconds = SecondsSince(start);
        while (comesBack && SecondsSince(start) + intervalSeconds < lastsSeconds) {
          std::this_thread::sleep_for(std::chrono::duration<double>(intervalSeconds));
          Run(source, port, intervalSeconds, lastsSeconds - SecondsSince(start));
        }
      }) {}

SlowClient::~SlowClient() { Join(); }

void SlowClient::Join() {
  if (_thread.joinable()) _thread.join();
}

bool SlowClient::Run(const std::string& source, int port, double intervalSeconds, double lastsSeconds) {
  const Clock::time_point start = Clock::now();
  const int socket = Connect(source, port);
  if (socket < 0) return false;
  _connected = true;
  bool open = SendAll(socket, "POST /dog-migration-inquire HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  for (int line = 0; open && SecondsSince(start) < lastsSeconds; ++line) {
    // Anything the server sends, or its closing, ends the request.
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    // Cut to the time left: with 0.1 s to go, a 0.25 s interval waits 0.1 s. It must not fall
    // below zero, as a negative timeout makes poll wait without end.
    const double wait = std::min(intervalSeconds, lastsSeconds - SecondsSince(start));
    if (poll(&watched, 1, static_cast<int>(std::max(0.0, wait) * 1000)) != 0) break;
    open = SendAll(socket, engine::Format("X-Line-{0}: slow\r\n", line));
  }
  close(socket);
  return SecondsSince(start) < lastsSeconds;
}

}  // namespace loopback
