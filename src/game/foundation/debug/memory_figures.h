#pragma once

#include <cstdint>

namespace game {

/// What the program holds in memory, in bytes unless said otherwise.
struct MemoryFigures {
  static constexpr std::uint64_t kMegabyte = 1 << 20;

  static MemoryFigures Now();

  std::uint64_t systemMegabytes;  ///< Of the whole device.
  std::uint64_t reserved;
  std::uint64_t allocated;
  std::uint64_t unused;  ///< Reserved but not allocated.
};

}  // namespace game
