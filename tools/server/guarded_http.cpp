/*
 * Puts an event loop between the library's listener and its request handling. The listener's
 * thread admits a connection by its address and passes it to the `Gate`, whose watcher thread
 * polls the sockets, gathers a whole request and queues it as a `Job`. A worker runs the library's
 * handling on a `HeldStream` in memory and hands back a `Done`, which the watcher sends. The
 * gate's mutex covers just these queues and the stop flag; connections and memory counts belong to
 * the watcher. An admitted address must be released once.
 */
#include "server/guarded_http.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <thread>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "server/client_address.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBadRequest = 400;
constexpr int kLengthRequired = 411;
constexpr int kPayloadTooLarge = 413;
constexpr int kTooManyRequests = 429;
constexpr int kHeadersTooLarge = 431;
constexpr int kUnavailable = 503;
constexpr int kRetrySeconds = 5;

// Bounds what a connection can pile up before its headers have said how long the body is.
constexpr size_t kMostHeaderBytes = 64 * 1024;
constexpr size_t kReadBytes = 64 * 1024;
constexpr auto kLongestPoll = std::chrono::milliseconds(100);
/// After the last answer, for the peer to read it before the connection closes under whatever it still sends.
constexpr double kLingerSeconds = 1;
constexpr std::string_view kHeaderEnd = "\r\n\r\n";
/// The status line of an answer that another follows: 100 to 199.
constexpr std::string_view kInterimAnswer = "HTTP/1.1 1";
constexpr std::string_view kGoAhead = "HTTP/1.1 100 Continue\r\n\r\n";

Clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

struct Endpoint {
  std::string ip;
  int port = 0;
};

// Asks for the numeric form, so no name lookup can hold up the calling thread. On failure the
// endpoint is empty, with port 0.
Endpoint AddressOf(int socket, bool remote) {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if ((remote ? getpeername(socket, generic, &length) : getsockname(socket, generic, &length)) != 0) return {};
  char host[NI_MAXHOST];
  char service[NI_MAXSERV];
  if (getnameinfo(generic, length, host, sizeof(host), service, sizeof(service), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
    return {};
  return {host, std::atoi(service)};
}

std::string Refusal(int status) {
  const char* reason = status == kBadRequest        ? "Bad Request"
                       : status == kLengthRequired  ? "Length Required"
                       : status == kPayloadTooLarge ? "Payload Too Large"
                       : status == kTooManyRequests ? "Too Many Requests"
                       : status == kHeadersTooLarge ? "Request Header Fields Too Large"
                                                    : "Service Unavailable";
  // These two refusals depend on the load of the moment, so the same request may pass later; the
  // others would fail again.
  const bool mayRetry = status == kTooManyRequests || status == kUnavailable;
  return engine::Format("HTTP/1.1 {0} {1}\r\n{2}Content-Length: 0\r\nConnection: close\r\n\r\n", status, reason,
                        mayRetry ? engine::Format("Retry-After: {0}\r\n", kRetrySeconds) : std::string());
}

/// Says why, without reading the request, and closes.
void TurnAway(int socket, int status) {
  // Closing a socket with unread bytes can reset the connection and cost the peer the answer, so
  // what has come is drained first. Nothing here waits, since this runs on the listener's thread
  // and would hold up new connections.
  char unread[4096];
  while (recv(socket, unread, sizeof(unread), MSG_DONTWAIT) > 0) {
  }
  const std::string answer = Refusal(status);
  send(socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  shutdown(socket, SHUT_RDWR);
  close(socket);
}

/// What a request's headers say of the body that follows them.
struct Framing {
  std::int64_t bodyBytes = 0;
  bool waitsForGoAhead = false;
  int refusal = 0;  ///< The status to answer at once, or 0.
};

// Reads the few headers that decide how the body is received, before any of it is waited for. A
// refusal returns at once, without looking at the remaining lines.
Framing ReadFraming(std::string_view head, std::int64_t mostBodyBytes) {
  Framing framing;
  std::optional<std::int64_t> length;
  bool requestLine = true;
  for (std::string_view line : engine::Split(head, '\n')) {
    if (std::exchange(requestLine, false)) continue;
    const size_t colon = line.find(':');
    if (colon == line.npos) continue;
    const std::string name = engine::ToLower(engine::Trim(line.substr(0, colon)));
    const std::string_view value = engine::Trim(line.substr(colon + 1));
    if (name == "content-length") {
      std::int64_t said = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), said);
      // A number too large for 64 bits is still a length, so it counts as too large and not as
      // malformed.
      if (error == std::errc::result_out_of_range) return {.refusal = kPayloadTooLarge};
      // The whole value must be one number: "12a", an empty value and "-1" are refused. A repeated
      // header passes if it says the same again; two different lengths would leave open where the
      // next request starts.
      if (error != std::errc{} || end != value.data() + value.size() || said < 0 || (length && *length != said))
        return {.refusal = kBadRequest};
      length = said;
    } else if (name == "transfer-encoding") {
      // Only a body that says its length up front can be held to a share of memory before it comes.
      return {.refusal = kLengthRequired};
    } else if (name == "expect") {
      framing.waitsForGoAhead = engine::ToLower(value) == "100-continue";
    }
  }
  // Without a Content-Length the request ends with its headers.
  framing.bodyBytes = length.value_or(0);
  if (framing.bodyBytes > mostBodyBytes) framing.refusal = kPayloadTooLarge;
  return framing;
}

/// A whole request, read by a worker as if from its connection; the answer is kept for the gate to send.
class HeldStream final : public httplib::Stream {
 public:
  HeldStream(std::string request, Endpoint remote, Endpoint local, int socket)
      : _request(std::move(request)), _remote(std::move(remote)), _local(std::move(local)), _socket(socket) {}

  bool is_readable() const override { return _read < _request.size(); }
  bool is_writable() const override { return true; }
  // Gives 0 once the request is used up, as a connection does at its end, so a worker does not
  // wait here for a slow peer.
  ssize_t read(char* ptr, size_t size) override {
    const size_t taken = std::min(size, _request.size() - _read);
    std::memcpy(ptr, _request.data() + _read, taken);
    _read += taken;
    return static_cast<ssize_t>(taken);
  }
  ssize_t write(const char* ptr, size_t size) override {
    // The go-ahead for a body was the gate's to give, before the body came.
    if (_answer.empty() && std::string_view(ptr, size).starts_with(kInterimAnswer)) return static_cast<ssize_t>(size);
    _answer.append(ptr, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = _remote.ip;
    port = _remote.port;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = _local.ip;
    port = _local.port;
  }
  // The real socket, though reading and writing do not touch it: the watcher alone moves bytes on
  // it.
  socket_t socket() const override { return _socket; }

  std::string TakeAnswer() { return std::move(_answer); }

 private:
  std::string _request;
  size_t _read = 0;
  std::string _answer;
  Endpoint _remote;
  Endpoint _local;
  int _socket;
};

}  // namespace

/// Receives requests and sends answers for every connection on one thread, at whatever pace each peer keeps, and
/// hands each whole request to a worker. The library gives it each connection as it is accepted.
class GuardedHttp::Gate final : public httplib::TaskQueue {
 public:
  // The threads start in the body, once the members they use have been constructed.
  explicit Gate(GuardedHttp& http) : _http(http), _limits(http._limits), _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    for (int worker = 0; worker < _limits.workers; ++worker) _workers.emplace_back([this] { Work(); });
    _watcher = std::thread([this] { Watch(); });
  }
  ~Gate() override { close(_wake); }

  /// The connection that the listener has just accepted comes to `Adopt` at once, on the listener's thread.
  void enqueue(std::function<void()> job) override { job(); }

  void shutdown() override {
    // From here on `process_and_close_socket` finds no gate and turns new connections away.
    _http._gate = nullptr;
    {
      // Set under the mutex, or a worker that has just tested the flag and is about to wait could
      // miss the notification.
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _jobsReady.notify_all();
    Wake();
    // A worker finishes the request it is on, but jobs still queued are dropped, as `Work` tests
    // the flag before it takes one.
    for (std::thread& worker : _workers) worker.join();
    _watcher.join();
  }

  /// False when as many connections are open as may be.
  bool Adopt(int socket, std::string peer) {
    // `fetch_add` gives the count before this connection: with 4096 allowed, 4095 passes and 4096
    // is taken back. On false the socket still belongs to the caller.
    if (_open.fetch_add(1) >= _limits.connections) {
      --_open;
      return false;
    }
    const int on = 1;
    // Answers are handed over in large pieces, so holding back a small last packet would only
    // delay it.
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    // The time is taken here, so the wait for the watcher counts towards the time for the headers.
    Arrival arrival{socket, std::move(peer), AddressOf(socket, true), AddressOf(socket, false), Clock::now()};
    {
      const std::scoped_lock lock(_mutex);
      _arrivals.push_back(std::move(arrival));
    }
    Wake();
    return true;
  }

 private:
  struct Arrival {
    int socket;
    std::string peer;
    Endpoint remote;
    Endpoint local;
    Clock::time_point at;
  };

  struct Connection {
    enum class Phase {
      Between,    ///< Kept open for another request, of which nothing has come.
      Head,       ///< The request's line and headers are coming.
      Body,       ///< The body is coming.
      Working,    ///< A worker has the request.
      Answering,  ///< The answer is going out.
      Closing     ///< After the last answer, until the peer has read it.
    };

    int socket = -1;
    std::string peer;
    std::vector<std::string> blocks;  ///< That `peer` lies in.
    bool trusted = false;
    Endpoint remote;
    Endpoint local;
    // A new connection starts here and not in `Between`, so its time for the headers runs from its
    // arrival.
    Phase phase = Phase::Head;
    Clock::time_point started;  ///< The phase's start.
    Clock::time_point heard;    ///< The last byte that came or went.
    std::string received;       ///< What has come and not yet gone to a worker.
    size_t scanned = 0;         ///< Of `received`, searched for the end of the headers.
    size_t headBytes = 0;       ///< With the blank line that ends them.
    std::int64_t bodyBytes = 0;
    std::int64_t held = 0;  ///< Of the memory that requests and answers may take.
    std::string answer;
    size_t sent = 0;
    // Close after this answer instead of waiting for another request.
    bool lastAnswer = false;
    bool counted = true;  ///< Against its address's connections.
    // Answers that came back from workers; refusals do not count.
    int served = 0;
  };

  struct Job {
    // The key in `_connections` and not a pointer, since only the watcher may touch that map.
    // Numbers are not used twice, so a late answer cannot reach another connection.
    std::uint64_t connection;
    std::string request;
    bool last;
    Endpoint remote;
    Endpoint local;
    int socket;
  };

  struct Done {
    std::uint64_t connection;
    std::string answer;
    bool last;
  };

  using Phase = Connection::Phase;

  // Adds to the counter of the eventfd, which ends the watcher's poll. Several wakes before it
  // looks merge into one, and a write that fails because the counter is full loses nothing, as the
  // counter is then readable anyway.
  void Wake() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof(one));
  }

  void Work() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(_mutex);
        _jobsReady.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        // Tested before the queue, so stopping does not wait for the jobs left in it.
        if (_stopping) return;
        job = std::move(_jobs.front());
        _jobs.pop_front();
      }
      HeldStream stream(std::move(job.request), std::move(job.remote), std::move(job.local), job.socket);
      bool closed = false;
      // Runs outside the lock, so handlers work side by side. `closed` comes back set when the
      // connection is not to be kept.
      const bool served = _http.process_request(stream, job.last, closed, nullptr);
      {
        const std::scoped_lock lock(_mutex);
        _done.push_back({job.connection, stream.TakeAnswer(), job.last || closed || !served});
      }
      Wake();
    }
  }

  // Each round takes in what the other threads left, closes what is overdue, then polls until a
  // socket is ready, a wake comes or the next deadline falls due.
  void Watch() {
    std::vector<pollfd> watched;
    std::vector<std::uint64_t> ids;
    for (;;) {
      {
        std::unique_lock lock(_mutex);
        if (_stopping) break;
      }
      TakeArrivals();
      TakeAnswers();
      Clock::time_point now = Clock::now();
      Clock::time_point next = now + kLongestPoll;
      for (auto it = _connections.begin(); it != _connections.end();) {
        const Clock::time_point due = Due(it->second);
        if (due <= now) {
          it = Close(it);
          continue;
        }
        next = std::min(next, due);
        ++it;
      }

      // The wake descriptor takes the first place, with an unused 0 in `ids`, so both lists keep
      // the same index. Connection numbers start at 1.
      watched.assign(1, pollfd{.fd = _wake, .events = POLLIN, .revents = 0});
      ids.assign(1, 0);
      for (const auto& [id, connection] : _connections) {
        // While a worker has the request the socket is not polled. Further bytes wait in the
        // system's buffers, and `received` cannot grow.
        const short events = connection.phase == Phase::Answering ? POLLOUT
                             : connection.phase == Phase::Working ? 0
                                                                  : POLLIN;
        if (events == 0) continue;
        watched.push_back({.fd = connection.socket, .events = events, .revents = 0});
        ids.push_back(id);
      }
      // Rounded up: rounded down, a deadline 0.4 ms away would give a wait of 0 and the loop would
      // spin until it came.
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
      if (poll(watched.data(), watched.size(), static_cast<int>(std::max<std::int64_t>(0, wait))) <= 0) continue;

      if (watched[0].revents != 0) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t drained = read(_wake, &count, sizeof(count));
      }
      now = Clock::now();
      for (size_t at = 1; at < watched.size(); ++at) {
        // Errors and hang-ups are reported too, whatever was asked for; the call to `Send` or
        // `Receive` then finds out and returns false.
        if (watched[at].revents == 0) continue;
        const auto it = _connections.find(ids[at]);
        if (it == _connections.end()) continue;
        if (!(it->second.phase == Phase::Answering ? Send(it->first, it->second, now)
                                                   : Receive(it->first, it->second, now)))
          Close(it);
      }
    }
    while (!_connections.empty()) Close(_connections.begin());
  }

  void TakeArrivals() {
    // Swapped out under the lock and worked on outside it, so the listener is not held up.
    std::vector<Arrival> arrivals;
    {
      const std::scoped_lock lock(_mutex);
      arrivals.swap(_arrivals);
    }
    for (Arrival& arrival : arrivals) {
      Connection& connection = _connections[_nextId++];
      connection.socket = arrival.socket;
      connection.trusted = _http.IsTrusted(arrival.peer);
      connection.blocks = AddressBlocks(arrival.peer);
      std::erase(connection.blocks, arrival.peer);  // Not an address, so counted as one already.
      connection.peer = std::move(arrival.peer);
      connection.remote = std::move(arrival.remote);
      connection.local = std::move(arrival.local);
      connection.started = connection.heard = arrival.at;
    }
  }

  void TakeAnswers() {
    std::vector<Done> answers;
    {
      const std::scoped_lock lock(_mutex);
      answers.swap(_done);
    }
    const Clock::time_point now = Clock::now();
    for (Done& done : answers) {
      const auto it = _connections.find(done.connection);
      if (it == _connections.end()) continue;
      Connection& connection = it->second;
      // The request's memory is given back before the answer's is counted. The answer exists
      // already, so it is counted even beyond the limits and makes later requests wait their turn
      // outside. It must be measured before it is moved.
      Let(connection, 0);
      Hold(connection, std::ssize(done.answer), true);
      connection.answer = std::move(done.answer);
      // With nothing to send the peer would wait in vain, so an empty answer ends the connection.
      connection.lastAnswer = done.last || connection.answer.empty();
      ++connection.served;
      Answer(connection, now);
      // Tried at once, without a round through poll; what the socket does not take goes out when
      // it is writable again.
      if (!Send(it->first, connection, now)) Close(it);
    }
  }

  // When the connection will be closed if nothing more happens. `Watch` works this out anew each
  // round, so progress moves the deadline by itself.
  Clock::time_point Due(const Connection& connection) const {
    const Clock::time_point silent = connection.heard + Seconds(_limits.idleSeconds);
    // Every byte moved buys time: with 5 idle seconds and 8 KiB a second, 80 KiB give until 15
    // seconds after the phase began. A peer that sends one byte now and then passes the test for
    // silence but not this one.
    const auto paced = [&](double bytes) {
      return connection.started + Seconds(_limits.idleSeconds + bytes / _limits.bytesPerSecond);
    };
    switch (connection.phase) {
      case Phase::Between:
        return silent;
      case Phase::Head:
        return std::min(silent, connection.started + Seconds(_limits.headerSeconds));
      case Phase::Body:
        return std::min(silent, paced(static_cast<double>(connection.received.size() - connection.headBytes)));
      case Phase::Working:
        // A worker may take as long as it needs, and its socket is not closed for being late.
        return Clock::time_point::max();
      case Phase::Answering:
        return std::min(silent, paced(static_cast<double>(connection.sent)));
      case Phase::Closing:
        return connection.started + Seconds(kLingerSeconds);
    }
    return Clock::time_point::max();
  }

  /// False when the connection is over.
  bool Receive(std::uint64_t id, Connection& connection, Clock::time_point now) {
    char bytes[kReadBytes];
    const ssize_t got = recv(connection.socket, bytes, sizeof(bytes), MSG_DONTWAIT);
    // Nothing to read just now, or an interrupted call, is no reason to close.
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    if (got == 0) return false;
    // Bytes after the last answer are read and thrown away, so they do not cause a reset that
    // could destroy it. The times stay as they are, so sending more does not prolong the linger.
    if (connection.phase == Phase::Closing) return true;
    connection.heard = now;
    if (connection.phase == Phase::Between) {
      connection.phase = Phase::Head;
      connection.started = now;
    }
    connection.received.append(bytes, static_cast<size_t>(got));
    return Advance(id, connection, now);
  }

  // Moves on as far as `received` allows: from the headers to the body, and to a worker once the
  // body is whole. Called after new bytes, and by `Send` for a request that had already come.
  bool Advance(std::uint64_t id, Connection& connection, Clock::time_point now) {
    if (connection.phase == Phase::Head) {
      // The blank line may be split between two reads, so the search steps back four bytes;
      // starting from 0 each time would make slow headers cost more with every read.
      const size_t from = connection.scanned < kHeaderEnd.size() ? 0 : connection.scanned - kHeaderEnd.size();
      const size_t end = connection.received.find(kHeaderEnd, from);
      if (end == std::string::npos || end > kMostHeaderBytes) {
        connection.scanned = connection.received.size();
        return connection.received.size() <= kMostHeaderBytes || Refuse(connection, kHeadersTooLarge, now);
      }
      connection.headBytes = end + kHeaderEnd.size();
      // Capped before the cast, as a `size_t` above the signed maximum would turn negative and
      // refuse every body.
      const auto mostBodyBytes = static_cast<std::int64_t>(
          std::min<size_t>(_http.payload_max_length_, std::numeric_limits<std::int64_t>::max()));
      const Framing framing = ReadFraming(std::string_view(connection.received).substr(0, end), mostBodyBytes);
      if (framing.refusal != 0) return Refuse(connection, framing.refusal, now);
      // The announced length is counted before the body comes and before the go-ahead, so bodies
      // arriving together cannot outgrow the memory they were admitted for.
      if (!Hold(connection, framing.bodyBytes, false)) return Refuse(connection, kUnavailable, now);
      connection.bodyBytes = framing.bodyBytes;
      connection.phase = Phase::Body;
      connection.started = now;
      // A peer that has begun its body is not waiting for the go-ahead.
      const bool bodyCame = connection.received.size() > connection.headBytes;
      // A go-ahead sent in part would garble the answer that follows, so anything but a full send
      // ends the connection.
      if (framing.waitsForGoAhead && framing.bodyBytes > 0 && !bodyCame &&
          send(connection.socket, kGoAhead.data(), kGoAhead.size(), MSG_DONTWAIT | MSG_NOSIGNAL) !=
              std::ssize(kGoAhead)) {
        return false;
      }
    }
    // `received` may hold more than this request; what lies beyond `whole` is the start of the
    // next and stays.
    const size_t whole = connection.headBytes + static_cast<size_t>(connection.bodyBytes);
    if (connection.phase != Phase::Body || connection.received.size() < whole) return true;

    Job job{.connection = id,
            .request = connection.received.substr(0, whole),
            .last = connection.served + 1 >= _limits.requestsPerConnection,
            .remote = connection.remote,
            .local = connection.local,
            .socket = connection.socket};
    connection.received.erase(0, whole);
    connection.scanned = 0;
    {
      const std::scoped_lock lock(_mutex);
      // Checked under the same lock as the push, though only the watcher adds jobs. The refusal
      // changes nothing but the connection, so it may run with the lock held.
      if (std::ssize(_jobs) >= _limits.waiting) return Refuse(connection, kUnavailable, now);
      _jobs.push_back(std::move(job));
    }
    _jobsReady.notify_one();
    connection.phase = Phase::Working;
    return true;
  }

  /// Counts `bytes` against the memory that may be taken; nothing is counted when it would take too much, unless
  /// `anyway`. A trusted proxy only counts against the whole, and a small body only against its address and blocks.
  bool Hold(Connection& connection, std::int64_t bytes, bool anyway) {
    // A request without a body takes no memory.
    if (bytes <= 0) return true;
    bool room = anyway || bytes <= _limits.smallBodyBytes || _held + bytes <= _limits.heldBytes;
    if (!connection.trusted) {
      room = room && (anyway || Held(connection.peer) + bytes <= _limits.heldBytesPerAddress);
      for (const std::string& block : connection.blocks)
        room = room && (anyway || Held(block) + bytes <= _limits.heldBytesPerBlock);
    }
    if (!room) return false;
    _held += bytes;
    connection.held += bytes;
    if (connection.trusted) return true;
    _heldBy[connection.peer] += bytes;
    for (const std::string& block : connection.blocks) _heldBy[block] += bytes;
    return true;
  }

  std::int64_t Held(const std::string& part) const {
    const auto found = _heldBy.find(part);
    return found == _heldBy.end() ? 0 : found->second;
  }

  /// Gives back all that the connection holds but `keep`.
  void Let(Connection& connection, std::int64_t keep) {
    const std::int64_t freed = connection.held - keep;
    if (freed <= 0) return;
    _held -= freed;
    connection.held = keep;
    if (connection.trusted) return;
    const auto let = [&](const std::string& part) {
      // Shares that reach zero are erased, so the map does not keep addresses that hold nothing.
      const auto found = _heldBy.find(part);
      if (found != _heldBy.end() && (found->second -= freed) <= 0) _heldBy.erase(found);
    };
    let(connection.peer);
    for (const std::string& block : connection.blocks) let(block);
  }

  // Returns true because the connection must live on until the refusal is sent, which lets callers
  // return its result directly. Bytes still coming are dropped in `Closing`.
  bool Refuse(Connection& connection, int status, Clock::time_point now) {
    Let(connection, 0);
    connection.answer = Refusal(status);
    connection.lastAnswer = true;
    Answer(connection, now);
    return true;
  }

  // Sends nothing itself. The clocks start afresh, so the time a worker took does not count
  // against the peer's pace.
  void Answer(Connection& connection, Clock::time_point now) {
    connection.phase = Phase::Answering;
    connection.started = connection.heard = now;
    connection.sent = 0;
  }

  // Sends what the socket takes at once and keeps the position in `sent`. False means that the
  // connection is over; true may mean that more is to go.
  bool Send(std::uint64_t id, Connection& connection, Clock::time_point now) {
    const ssize_t sent = send(connection.socket, connection.answer.data() + connection.sent,
                              connection.answer.size() - connection.sent, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    connection.sent += static_cast<size_t>(sent);
    connection.heard = now;
    if (connection.sent < connection.answer.size()) return true;

    connection.answer = {};
    Let(connection, 0);
    // Starts the linger of `Closing`, or the time for the headers of a request that is already
    // here.
    connection.started = now;
    if (connection.lastAnswer) {
      ::shutdown(connection.socket, SHUT_WR);
      connection.phase = Phase::Closing;
      // Done with, as far as its address is concerned: the peer may be slow to close.
      Uncount(connection);
      return true;
    }
    connection.phase = Phase::Between;
    if (connection.received.empty()) return true;
    // The next request came along with this one.
    connection.phase = Phase::Head;
    // Poll reports new bytes only, so a whole request waiting in `received` would otherwise lie
    // there until its deadline.
    return Advance(id, connection, now);
  }

  void Uncount(Connection& connection) {
    // Both the last answer and `Close` come here; the flag makes sure that the address is released
    // once.
    if (std::exchange(connection.counted, false)) _http.Release(connection.peer);
  }

  // The one way out for an adopted connection: it returns the memory, the address's place and the
  // place among the open ones. Gives the next entry, so `Watch` can close while it walks the map.
  std::map<std::uint64_t, Connection>::iterator Close(std::map<std::uint64_t, Connection>::iterator it) {
    Connection& connection = it->second;
    Let(connection, 0);
    ::shutdown(connection.socket, SHUT_RDWR);
    close(connection.socket);
    Uncount(connection);
    --_open;
    return _connections.erase(it);
  }

  GuardedHttp& _http;
  const ConnectionLimits _limits;
  // Closed by the destructor, after `shutdown` has joined the threads that write to it and poll
  // it.
  const int _wake;
  // Raised on the listener's thread and lowered on the watcher's, hence atomic.
  std::atomic<int> _open = 0;

  std::mutex _mutex;  ///< Over what the threads hand each other, below.
  std::condition_variable _jobsReady;
  std::deque<Job> _jobs;
  std::vector<Arrival> _arrivals;
  std::vector<Done> _done;
  bool _stopping = false;

  // The watcher's alone.
  std::map<std::uint64_t, Connection> _connections;
  std::uint64_t _nextId = 1;
  std::int64_t _held = 0;
  std::map<std::string, std::int64_t> _heldBy;  ///< By address and by block, whose names differ.

  std::vector<std::thread> _workers;
  std::thread _watcher;
};

GuardedHttp::GuardedHttp(ConnectionLimits limits, std::vector<std::string> trustedProxies)
    : _limits(limits), _trustedProxies(std::move(trustedProxies)) {
  // The library calls this when it starts to listen and owns what it gets. `_gate` merely points
  // to it, and `Gate::shutdown` clears the pointer before the library deletes the gate.
  new_task_queue = [this] {
    auto* gate = new Gate(*this);
    _gate = gate;
    return gate;
  };
}

bool GuardedHttp::IsTrusted(const std::string& address) const {
  return std::ranges::find(_trustedProxies, address) != _trustedProxies.end();
}

// Tests the address and its blocks before it raises a count, all under one lock, so a refusal
// leaves nothing to release. With 8 allowed for an address, the ninth connection is refused.
// Trusted proxies are not counted, as they carry many clients.
bool GuardedHttp::Admit(const std::string& address) {
  if (IsTrusted(address)) return true;
  const std::vector<std::string> blocks = AddressBlocks(address);
  const std::scoped_lock lock(_mutex);
  const auto open = [](const std::map<std::string, int>& counts, const std::string& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
  };
  if (open(_open, address) >= _limits.perAddress) return false;
  for (const std::string& block : blocks)
    if (open(_openByBlock, block) >= _limits.perBlock) return false;
  ++_open[address];
  for (const std::string& block : blocks) ++_openByBlock[block];
  return true;
}

// Takes back one successful `Admit` of the same address. Counts that reach zero are erased, or the
// maps would grow with every address that ever connected.
void GuardedHttp::Release(const std::string& address) {
  if (IsTrusted(address)) return;
  const std::vector<std::string> blocks = AddressBlocks(address);
  const std::scoped_lock lock(_mutex);
  const auto release = [](std::map<std::string, int>& counts, const std::string& key) {
    const auto found = counts.find(key);
    if (found != counts.end() && --found->second <= 0) counts.erase(found);
  };
  release(_open, address);
  for (const std::string& block : blocks) release(_openByBlock, block);
}

// Replaces the library's handling of a whole connection: it returns as soon as the gate has the
// socket, which stays open long after. Until `Adopt` succeeds, the socket and the address's place
// are this method's to give up.
bool GuardedHttp::process_and_close_socket(socket_t socket) {
  const std::string peer = AddressOf(socket, true).ip;
  if (!Admit(peer)) {
    TurnAway(socket, kTooManyRequests);
    return false;
  }
  Gate* gate = _gate;
  if (gate == nullptr || !gate->Adopt(socket, peer)) {
    TurnAway(socket, kUnavailable);
    Release(peer);
    return false;
  }
  return true;
}

}  // namespace server
