#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Works `count` items in pieces on a few helper threads and this one, and returns once all are done. Each piece
/// begins at a multiple of `smallestPiece` and is at least that long, but for the last. `work` must touch only what its
/// items own. A call made while another is under way, from any thread, works alone.
///
/// How many threads share the work, and in what pieces, is set out in parallel_for.cpp.
void ParallelFor(std::size_t count, std::size_t smallestPiece,
                 const std::function<void(std::size_t begin, std::size_t end)>& work);

}  // namespace engine
