#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/assets/image.h"

namespace support {

/// The largest difference between two pictures of one size, in any channel of any pixel.
inline int LargestDifference(const engine::Image& a, const engine::Image& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const engine::Pixel p = a.pixels[i];
    const engine::Pixel q = b.pixels[i];
    largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
  }
  return largest;
}

}  // namespace support
