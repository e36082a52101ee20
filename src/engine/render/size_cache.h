#pragma once

#include <algorithm>
#include <list>

namespace engine {

/// Keeps the few working buffers that were used last, by size. `T` is made from a width and a height.
template <class T>
class SizeCache {
 public:
  /// The buffer stays valid while fewer than `kKept` other sizes are asked for.
  T& OfSize(int width, int height) {
    const auto found =
        std::ranges::find_if(_buffers, [&](const T& kept) { return kept.Width() == width && kept.Height() == height; });
    if (found != _buffers.end()) {
      _buffers.splice(_buffers.begin(), _buffers, found);
    } else {
      if (_buffers.size() == kKept) _buffers.pop_back();
      _buffers.emplace_front(width, height);
    }
    return _buffers.front();
  }

 private:
  static constexpr std::size_t kKept = 3;

  std::list<T> _buffers;
};

}  // namespace engine
