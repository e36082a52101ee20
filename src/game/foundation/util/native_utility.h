#pragma once

#include <cstdint>

namespace game {

class NativeUtility {
 public:
  static constexpr std::uint64_t BUFFER_FOR_INSUFFICIENT_FREE_SPACE = 1 << 30;
  static constexpr char BUFFER_FOR_INSUFFICIENT_FREE_SPACE_TEXT[] = "1GB";

  /// Free bytes where the cache lies.
  static std::uint64_t GetAvailableStorageSize();
  /// Whether there is room to download; if not, it can tell the player.
  static bool CheckStorageSize(bool showDialog);
  /// The same for a download of `downloadBytes`, which must fit with the margin to spare.
  static bool CheckStorageSize(bool showDialog, std::uint64_t downloadBytes);
};

}  // namespace game
