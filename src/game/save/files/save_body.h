#pragma once

#include <cstdint>
#include <vector>

#include "game/save/stream/save_data_accessor.h"

namespace game {

/// The plain content of a save file: blocks, each after its 32-bit length, the first of them the version.
class SaveBody {
 public:
  /// Frames the blocks, behind a header with the present version.
  static engine::Bytes Join(const std::vector<engine::Bytes>& blocks);

  /// Reads the header. Like `ReadNext`, it throws `FormatError`.
  explicit SaveBody(engine::ByteView body);

  std::int32_t Version() const { return _version; }
  bool HasKnownVersion() const;
  /// The block that is being read, or was read last.
  int BlockIndex() const { return _blockIndex; }

  /// Replaces each record from the next block in turn, and brings its fields within their limits.
  void ReadNext(auto&... records) { (Read(records), ...); }
  /// As `ReadNext`, for the last blocks of the file: bytes after them are damage.
  void ReadLast(auto&... records) {
    ReadNext(records...);
    ExpectEnd();
  }

 private:
  void ExpectEnd() const;
  void Read(auto& record) {
    record.SetBytes(_version, NextBlock());
    if (const int moved = KeepWithinLimits(record); moved > 0) ReportMoved(moved);
  }
  void ReportMoved(int moved) const;

  Block NextBlock();

  DataStream _stream;
  std::int32_t _version = 0;
  int _blockIndex = -1;
};

}  // namespace game
