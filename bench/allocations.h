#pragma once

#include <cstdint>

namespace bench {

/// How often this thread has asked for memory from the heap since the program began.
std::uint64_t AllocationsOnThisThread();

}  // namespace bench
