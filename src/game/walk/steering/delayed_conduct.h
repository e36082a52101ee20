#pragma once

#include <cstddef>
#include <vector>

namespace game {

/// Of the steering values queued oldest first, each with the `time` that it was taken, answers the newest one whose
/// `delay` has passed by `now`, and drops those before it, which it has overtaken; null when none has come due. The
/// queue keeps its room, so that a value queued and one taken each frame ask nothing of the heap once it has grown.
template <class Conduct>
const Conduct* TakeDueConduct(std::vector<Conduct>& queue, double now, double delay) {
  std::size_t due = 0;
  while (due < queue.size() && queue[due].time + delay <= now) ++due;
  if (due == 0) return nullptr;
  queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(due - 1));
  return &queue.front();
}

}  // namespace game
