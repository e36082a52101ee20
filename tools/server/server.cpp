/*
 * Joins the HTTP server, its routes and the thread that listens. The constructor adds routes for
 * the folders that are named, `Start` binds the port and returns once the listener runs or has
 * ended, and the destructor stops and joins it.
 */
#include "server/server.h"

#include <httplib.h>

#include <atomic>
#include <chrono>

#include "server/content_routes.h"
#include "server/guarded_http.h"
#include "server/transfer_routes.h"

namespace server {

Server::Server(Options options)
    : _options(std::move(options)), _http(std::make_unique<GuardedHttp>(_options.limits, _options.trustedProxies)) {
  if (!_options.transferFolder.empty())
    AddTransferRoutes(*_http, _options.transferFolder, _options.trustedProxies, _options.transfers);
  if (!_options.contentFolder.empty()) AddContentRoutes(*_http, _options.contentFolder);
}

Server::~Server() {
  // There is no thread if `Start` was not called or could not bind.
  if (!_listener.joinable()) return;
  _http->stop();
  _listener.join();
}

engine::Result<> Server::Start() {
  const int wanted = _options.port;
  // The port taken replaces the 0, so that `Url` can name it; a negative one means failure.
  if (wanted == 0) _options.port = _http->bind_to_any_port(_options.host);
  if (wanted == 0 ? _options.port < 0 : !_http->bind_to_port(_options.host, wanted)) {
    return engine::Error{engine::Format("Cannot listen on {0}, port {1}. Is it in use?", _options.host, wanted)};
  }

  // A stop that comes before the listener runs would be lost.
  const auto ended = std::make_shared<std::atomic<bool>>(false);
  // Binding is done by now, on the caller's thread, so its failure could be returned. The thread
  // shares ownership of `ended`, which may outlive this call.
  _listener = std::thread([this, ended] {
    _http->listen_after_bind();
    *ended = true;
  });
  while (!_http->is_running() && !*ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return {};
}

std::string Server::Url() const { return engine::Format("http://{0}:{1}/", _options.host, _options.port); }

}  // namespace server
