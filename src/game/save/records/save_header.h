#pragma once

#include <cstdint>

#include "game/save/stream/save_data_accessor.h"

namespace game {

/// The versions that can be read. They differ only in the last word of the user record.
struct SaveDataVersionDifference {
  static constexpr std::int32_t SAVE_DATA_VERSION_0x21010800 = 0x21010800;
  static constexpr std::int32_t SAVE_DATA_VERSION_0x21040800 = 0x21040800;
};

/// The first block of every save file.
struct SaveHeader : FixedImage<SaveHeader> {
  std::int32_t version = 0;

  static constexpr std::size_t kImageSize = 4;
  static void Layout(auto& self, auto& io) { io(self.version); }
  /// The body judges the version when it opens.
  static void Limits(SaveHeader&, FieldLimiter&) {}
};

}  // namespace game
