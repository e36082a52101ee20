#pragma once

#include <concepts>
#include <cstdint>
#include <span>

#include "engine/core/bytes.h"
#include "game/save/stream/data_stream.h"
#include "game/save/stream/field_limits.h"

namespace game {

/// The bytes of one block of a save file.
using Block = std::span<const std::uint8_t>;

/// A record that is one block of a save file. `GetSize` is 0 when the image varies. `SetBytes` replaces the whole
/// record from a block of a file of the given version, or throws `FormatError`.
template <class T>
concept ISaveData = requires(T record, std::int32_t loadVersion, Block block) {
  { record.GetBytes() } -> std::same_as<engine::Bytes>;
  { record.GetSize() } -> std::same_as<std::size_t>;
  record.SetBytes(loadVersion, block);
};

/// Makes a record with a `Layout` and a `kImageSize` an `ISaveData`. A record refuses what the code cannot work with
/// (a kind of pet that the game does not have) in a `Validate` of its own, and states in `Limits` the values that play
/// gives its fields.
template <class Record>
struct FixedImage {
  engine::Bytes GetBytes() const {
    DataStream stream;
    stream.Write(static_cast<const Record&>(*this));
    return stream.ToArray();
  }

  static constexpr std::size_t GetSize() { return Record::kImageSize; }

  void SetBytes(std::int32_t /*loadVersion*/, Block block) {
    Record loaded = DataStream(block).Read<Record>();
    loaded.Validate();
    static_cast<Record&>(*this) = std::move(loaded);
  }

  void Validate() const {}
  bool operator==(const FixedImage&) const = default;
};

/// Owns one record. The classes built on it add the rules by which the record changes.
template <ISaveData T>
class SaveDataAccessor {
 public:
  engine::Bytes GetBytes() const { return data.GetBytes(); }
  void SetBytes(std::int32_t loadVersion, Block block) { data.SetBytes(loadVersion, block); }
  std::size_t GetSize() const { return data.GetSize(); }
  static void Limits(SaveDataAccessor& self, FieldLimiter& limit) { limit(self.data); }

  T data{};
};

}  // namespace game
