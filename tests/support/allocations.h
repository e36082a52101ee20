#pragma once

#include <cstddef>

namespace support {

/// How often this thread has called `new`.
std::size_t AllocationCount();

}  // namespace support
