#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/connection_limits.h"

namespace server {

/// The library's server, on a bounded pool of workers, with connections that a slow or greedy peer cannot hold.
class GuardedHttp final : public httplib::Server {
 public:
  /// The `trustedProxies` may hold any number of connections, since they carry those of many people.
  GuardedHttp(ConnectionLimits limits, std::vector<std::string> trustedProxies);

 private:
  bool process_and_close_socket(socket_t socket) override;
  /// Counts a connection from `address`, unless it has too many already.
  bool Admit(const std::string& address);
  void Release(const std::string& address);

  ConnectionLimits _limits;
  std::vector<std::string> _trustedProxies;
  std::mutex _mutex;
  std::map<std::string, int> _open;
};

}  // namespace server
