#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

/// Folds the bytes of plain values, one after the other, into a key that tells apart what differs in any of them.
class Fingerprint {
 public:
  template <typename Plain>
  Fingerprint& operator<<(const Plain& value) {
    for (const std::byte part : std::as_bytes(std::span(&value, 1))) {
      _key = (_key ^ static_cast<std::uint64_t>(part)) * 1099511628211ULL;
    }
    return *this;
  }

  /// Never 0, which callers keep for "none".
  std::uint64_t Key() const { return _key == 0 ? 1 : _key; }

 private:
  std::uint64_t _key = 14695981039346656037ULL;
};

}  // namespace engine
