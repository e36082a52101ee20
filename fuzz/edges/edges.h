#pragma once

#include <cstddef>
#include <cstdint>

/// The branches that the instrumented code took, as counts of pairs of successive blocks.
namespace fuzz::edges {

inline constexpr std::size_t kSize = 1 << 16;

/// Zero before each run; a count wraps at 256.
extern std::uint8_t counts[kSize];

}  // namespace fuzz::edges
