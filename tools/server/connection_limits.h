#pragma once

namespace server {

/// What a connection may take of the server, so that slow or many clients cannot keep the others waiting.
struct ConnectionLimits {
  int workers = 64;    ///< Connections served at once.
  int waiting = 128;   ///< Connections that may wait for a worker; more are answered 503 at once.
  int perAddress = 8;  ///< Connections served at once from one address, unless it is a trusted proxy.
  int requestsPerConnection = 100;
  double headerSeconds = 10;         ///< To send a request's line and headers, from its first byte or the connection.
  double idleSeconds = 5;            ///< The longest silence within a request or its answer, and between requests.
  double bytesPerSecond = 8 * 1024;  ///< The least pace of a body in either direction, once `idleSeconds` have passed.
};

}  // namespace server
