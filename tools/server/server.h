#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/result.h"

#include "server/connection_limits.h"
#include "server/transfer_service.h"

namespace server {

class GuardedHttp;

struct Options {
  std::string contentFolder;   ///< The baker's static tree. Empty serves no files.
  std::string transferFolder;  ///< Where uploaded saves wait. Empty offers no transfers.
  std::string host = "127.0.0.1";
  int port = 0;  ///< 0 takes a free one.
  /// Proxies in front of it, whose forwarded address counts in place of their own.
  std::vector<std::string> trustedProxies;
  ConnectionLimits limits;
  TransferService::Settings transfers;
};

/// The game's web server. It answers on threads of its own from `Start` until it is destroyed.
class Server {
 public:
  explicit Server(Options options);
  ~Server();

  /// Fails when the address cannot be had.
  engine::Result<> Start();
  /// Where it listens, with a final slash.
  std::string Url() const;

 private:
  Options _options;
  std::unique_ptr<GuardedHttp> _http;
  std::thread _listener;
};

}  // namespace server
