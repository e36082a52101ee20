#pragma once

#include "game/save/stream/save_data_accessor.h"

namespace game {

/// The last block of the user file. The game has no use for it, and writes back whatever it read.
class ReservedBlock {
 public:
  engine::Bytes GetBytes() const { return _bytes; }
  static constexpr std::size_t GetSize() { return 0; }
  void SetBytes(std::int32_t /*loadVersion*/, Block block) { _bytes.assign(block.begin(), block.end()); }
  /// Its bytes are kept and written back, never read.
  static void Limits(ReservedBlock&, FieldLimiter&) {}

 private:
  /// At first an empty text and an empty list of texts: two counts of zero.
  engine::Bytes _bytes = engine::Bytes(2 * sizeof(std::int32_t));
};

}  // namespace game
