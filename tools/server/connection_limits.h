#pragma once

#include <cstdint>

namespace server {

/// What a connection may take of the server, so that slow or many clients cannot keep the others waiting.
struct ConnectionLimits {
  int workers = 64;        ///< Requests served at once. Only whole requests reach a worker.
  int waiting = 128;       ///< Whole requests that may wait for a worker; more are answered 503 at once.
  int connections = 4096;  ///< Open at once, however slowly they send; more are answered 503 at once.
  int perAddress = 8;      ///< Connections open at once from one address, unless it is a trusted proxy.
  /// Connections open at once from one block of addresses (`AddressBlocks`), so that one network's many addresses
  /// cannot take all of `connections`.
  int perBlock = 256;
  int requestsPerConnection = 100;
  double headerSeconds = 10;         ///< To send a request's line and headers, from its first byte or the connection.
  double idleSeconds = 5;            ///< The longest silence within a request, and between requests.
  double bytesPerSecond = 8 * 1024;  ///< The least pace of a body in either direction, once `idleSeconds` have passed.
  /// Of the memory that bodies being received, as their lengths say, and answers being sent take, for all connections
  /// together, for one address and for each block it lies in; a request that would take more is answered 503 before
  /// its body is read. A block may take an eighth of the whole, so that the pool fills only from eight networks or
  /// more.
  std::int64_t heldBytes = std::int64_t{512} << 20;
  std::int64_t heldBytesPerAddress = std::int64_t{32} << 20;
  std::int64_t heldBytesPerBlock = std::int64_t{64} << 20;
  /// A body no larger, such as any call but an upload's, is held only to its address's and blocks' shares: however
  /// full the pool, they are a few kilobytes each on connections that are limited in number.
  std::int64_t smallBodyBytes = std::int64_t{64} << 10;
};

}  // namespace server
