#pragma once

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/connection_limits.h"

namespace server {

/// The library's server, with connections that a slow or greedy peer cannot hold. One thread receives every request
/// whole, and sends every answer, without waiting on any peer; only whole requests reach the bounded pool of workers.
class GuardedHttp final : public httplib::Server {
 public:
  /// The `trustedProxies` may hold any number of connections, since they carry those of many people.
  GuardedHttp(ConnectionLimits limits, std::vector<std::string> trustedProxies);

 private:
  class Gate;

  bool process_and_close_socket(socket_t socket) override;
  bool IsTrusted(const std::string& address) const;
  /// Counts a connection from `address`, unless it has too many already.
  bool Admit(const std::string& address);
  void Release(const std::string& address);

  ConnectionLimits _limits;
  std::vector<std::string> _trustedProxies;
  std::mutex _mutex;
  std::map<std::string, int> _open;  ///< By address.
  std::map<std::string, int> _openByBlock;
  std::atomic<Gate*> _gate = nullptr;
};

}  // namespace server
