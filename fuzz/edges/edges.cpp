// Compiled without instrumentation: the compiler calls this at every block of the code that has it.

#include "edges.h"

namespace fuzz::edges {

std::uint8_t counts[kSize];

}  // namespace fuzz::edges

namespace {

thread_local std::uintptr_t previous = 0;

}  // namespace

extern "C" void __sanitizer_cov_trace_pc() {
  const std::uintptr_t block =
      reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) * 0x9E3779B97F4A7C15u >> 48;
  ++fuzz::edges::counts[(block ^ previous) % fuzz::edges::kSize];
  previous = block >> 1;  // So that a loop within one block, and A to B against B to A, tell apart.
}
