#pragma once

#include <concepts>
#include <cstdint>
#include <span>

#include "engine/core/bytes.h"
#include "game/save/stream/data_stream.h"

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

/// Makes a record with a `Layout` and a `kImageSize` an `ISaveData`. A record that can hold values which the game
/// never writes refuses them in a `Validate` of its own.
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

  T data{};
};

}  // namespace game
