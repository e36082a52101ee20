#include "server/guarded_http.h"

#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <thread>

#include "server/paced_stream.h"

namespace server {
namespace {

constexpr int kTooManyRequests = 429;
constexpr int kUnavailable = 503;
constexpr int kRetrySeconds = 5;

/// Set while a connection is only answered that the server cannot take it now.
thread_local bool tTurningAway = false;

/// The workers; a connection that finds too many waiting for them is turned away on the listener's thread.
class BoundedPool final : public httplib::TaskQueue {
 public:
  BoundedPool(int workers, int waiting) : _waiting(waiting) {
    for (int worker = 0; worker < workers; ++worker) _threads.emplace_back([this] { Work(); });
  }

  void enqueue(std::function<void()> job) override {
    {
      std::unique_lock lock(_mutex);
      if (std::ssize(_jobs) < _waiting) {
        _jobs.push_back(std::move(job));
        lock.unlock();
        _ready.notify_one();
        return;
      }
    }
    tTurningAway = true;
    job();
    tTurningAway = false;
  }

  void shutdown() override {
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _ready.notify_all();
    for (std::thread& thread : _threads) thread.join();
  }

 private:
  void Work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(_mutex);
        _ready.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_jobs.empty()) return;
        job = std::move(_jobs.front());
        _jobs.pop_front();
      }
      job();
    }
  }

  const int _waiting;
  std::mutex _mutex;
  std::condition_variable _ready;
  std::deque<std::function<void()>> _jobs;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};

/// Says why, without reading the request, and closes.
void TurnAway(int socket, int status) {
  char unread[4096];
  while (recv(socket, unread, sizeof(unread), MSG_DONTWAIT) > 0) {
  }
  const std::string answer = status == kTooManyRequests ? "Too Many Requests" : "Service Unavailable";
  const std::string reply = "HTTP/1.1 " + std::to_string(status) + " " + answer +
                            "\r\nRetry-After: " + std::to_string(kRetrySeconds) +
                            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  send(socket, reply.data(), reply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  shutdown(socket, SHUT_RDWR);
  close(socket);
}

std::string PeerOf(int socket) {
  std::string address;
  int port = 0;
  PacedStream(socket, {}, [] { return false; }).get_remote_ip_and_port(address, port);
  return address;
}

}  // namespace

GuardedHttp::GuardedHttp(ConnectionLimits limits, std::vector<std::string> trustedProxies)
    : _limits(limits), _trustedProxies(std::move(trustedProxies)) {
  new_task_queue = [this] { return new BoundedPool(_limits.workers, _limits.waiting); };
}

bool GuardedHttp::Admit(const std::string& address) {
  if (std::ranges::find(_trustedProxies, address) != _trustedProxies.end()) return true;
  const std::scoped_lock lock(_mutex);
  int& open = _open[address];
  if (open >= _limits.perAddress) return false;
  ++open;
  return true;
}

void GuardedHttp::Release(const std::string& address) {
  if (std::ranges::find(_trustedProxies, address) != _trustedProxies.end()) return;
  const std::scoped_lock lock(_mutex);
  if (--_open[address] <= 0) _open.erase(address);
}

bool GuardedHttp::process_and_close_socket(socket_t socket) {
  if (tTurningAway) {
    TurnAway(socket, kUnavailable);
    return false;
  }
  const std::string peer = PeerOf(socket);
  if (!Admit(peer)) {
    TurnAway(socket, kTooManyRequests);
    return false;
  }
  const int on = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));

  PacedStream stream(socket, _limits, [this] { return svr_sock_ == INVALID_SOCKET; });
  bool served = true;
  for (int request = 0; request < _limits.requestsPerConnection && stream.AwaitRequest(request == 0); ++request) {
    const bool last = request + 1 == _limits.requestsPerConnection;
    bool closed = false;
    served = process_request(stream, last, closed, nullptr);
    if (!served || closed) break;
  }
  shutdown(socket, SHUT_RDWR);
  close(socket);
  Release(peer);
  return served;
}

}  // namespace server
