#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/bytes.h"

namespace game {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to the files as they lie in memory");

/// Stored bytes are not what their layout says. Whoever parses a file catches it and refuses the whole file.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A number or an enumeration, whose image is its own bytes.
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// A record whose image always has `kImageSize` bytes.
template <class T>
concept FixedRecord = requires {
  T::kImageSize;
};

/// A 96-bit decimal number. `flags` holds the scale in bits 16 to 23 and the sign in bit 31.
struct Decimal {
  std::uint32_t low = 0;
  std::uint32_t middle = 0;
  std::uint32_t high = 0;
  std::uint32_t flags = 0;

  static constexpr std::size_t kImageSize = 16;
  static void Layout(auto& self, auto& io) { io(self.low, self.middle, self.high, self.flags); }
};

/// In a layout: bytes that are written as zero and ignored when read.
struct Padding {
  std::size_t size;
};

/// In a layout: UTF-8 text in `size` bytes, cut at a character boundary so that a closing zero always fits.
template <class String>
struct FixedText {
  String& text;
  std::size_t size;
};
template <class String>
FixedText(String&, std::size_t) -> FixedText<String>;

/// A little-endian reader and writer over one growable buffer, with one position for both.
///
/// A record lists its fields once, in file order, and that list both writes and reads it:
///
///     static void Layout(auto& self, auto& io) { io(self.id, self.count, self.flags); }
///
/// A `std::array` lies inline; a `std::vector` follows its 32-bit count. Reading past the end throws `FormatError`.
class DataStream {
 public:
  DataStream() = default;
  /// Starts at the beginning of a copy of `contents`.
  explicit DataStream(engine::ByteView contents) : _buffer(contents.begin(), contents.end()) {}

  void Clear();
  void ResetPosition() { _position = 0; }
  engine::Bytes ToArray() const { return _buffer; }
  const engine::Bytes& Stream() const { return _buffer; }
  std::size_t Remaining() const { return _buffer.size() - _position; }

  /// The bytes as they are, with no count.
  void Write(engine::ByteView bytes);
  /// The text after its byte count, which takes seven bits a byte.
  void Write(std::string_view text);
  /// Characters as UTF-8, with no count.
  void Write(std::u16string_view characters);
  void Write(char16_t character);

  template <class T>
  requires Scalar<T> || FixedRecord<T>
  void Write(const T& value) { WriteField(value); }

  template <class T>
  void WriteArray(const std::vector<T>& elements) {
    Write(static_cast<std::int32_t>(elements.size()));
    WriteRun(std::span<const T>(elements));
  }

  /// The count, all keys, then all values.
  template <class Key, class Value>
  void WriteDictionary(const std::vector<std::pair<Key, Value>>& pairs) {
    Write(static_cast<std::int32_t>(pairs.size()));
    for (const auto& pair : pairs) Write(pair.first);
    for (const auto& pair : pairs) Write(pair.second);
  }

  /// Writes fields one after another, as a layout does.
  void WriteFields(const auto&... fields) { (WriteField(fields), ...); }

  /// The bytes after their 32-bit count: a block of a save file, or a part of a transfer package.
  void WriteBlock(engine::ByteView bytes);

  template <class T>
  T Read() {
    T value{};
    ReadField(value);
    return value;
  }

  bool ReadBoolean() { return Read<bool>(); }
  std::uint8_t ReadByte() { return Read<std::uint8_t>(); }
  std::int8_t ReadSByte() { return Read<std::int8_t>(); }
  std::int16_t ReadInt16() { return Read<std::int16_t>(); }
  std::uint16_t ReadUInt16() { return Read<std::uint16_t>(); }
  std::int32_t ReadInt32() { return Read<std::int32_t>(); }
  std::uint32_t ReadUInt32() { return Read<std::uint32_t>(); }
  std::int64_t ReadInt64() { return Read<std::int64_t>(); }
  std::uint64_t ReadUInt64() { return Read<std::uint64_t>(); }
  float ReadSingle() { return Read<float>(); }
  double ReadDouble() { return Read<double>(); }
  Decimal ReadDecimal() { return Read<Decimal>(); }
  char16_t ReadChar();
  std::string ReadString();

  /// These three give fewer items at the end of the buffer instead of throwing.
  engine::Bytes ReadBytes(std::size_t count);
  std::u16string ReadChars(std::size_t count);
  std::size_t Read(std::span<std::uint8_t> target);

  /// A view of exactly the next `count` bytes, valid until the next write.
  engine::ByteView Take(std::size_t count);

  /// Reads a count of items that take at least `itemSize` bytes each, and refuses one that the buffer cannot hold.
  std::size_t ReadCount(std::size_t itemSize);

  /// What `WriteBlock` wrote, as a view like that of `Take`.
  engine::ByteView ReadBlock() { return Take(ReadCount(1)); }

  template <class T>
  std::vector<T> ReadArray() {
    std::vector<T> elements(ReadCount(ImageSize<T>()));
    ReadRun(std::span<T>(elements));
    return elements;
  }

  template <class Key, class Value>
  std::vector<std::pair<Key, Value>> ReadDictionary() {
    std::vector<std::pair<Key, Value>> pairs(ReadCount(ImageSize<Key>() + ImageSize<Value>()));
    for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) {
      pair->first = Read<Key>();
      if (std::ranges::count(pairs.begin(), pair, pair->first, &std::pair<Key, Value>::first) > 0) {
        throw FormatError("A dictionary repeats a key");
      }
    }
    for (auto& pair : pairs) pair.second = Read<Value>();
    return pairs;
  }

  /// Reads fields one after another, as a layout does.
  void ReadFields(auto&&... fields) { (ReadField(fields), ...); }

 private:
  template <class T>
  static constexpr std::size_t ImageSize() {
    if constexpr (FixedRecord<T>) {
      return T::kImageSize;
    } else {
      return sizeof(T);
    }
  }

  template <class T>
  void WriteRun(std::span<const T> elements) {
    if constexpr (Scalar<T>) {
      Write(std::span(reinterpret_cast<const std::uint8_t*>(elements.data()), elements.size_bytes()));
    } else {
      for (const T& element : elements) WriteField(element);
    }
  }

  template <class T>
  void ReadRun(std::span<T> elements) {
    if constexpr (Scalar<T>) {
      std::ranges::copy(Take(elements.size_bytes()), reinterpret_cast<std::uint8_t*>(elements.data()));
    } else {
      for (T& element : elements) ReadField(element);
    }
  }

  template <Scalar T>
  void WriteField(const T& value) {
    WriteRun(std::span<const T>(&value, 1));
  }
  template <FixedRecord T>
  void WriteField(const T& record) {
    const auto writer = [this](const auto&... fields) { WriteFields(fields...); };
    T::Layout(record, writer);
  }
  template <class T, std::size_t N>
  void WriteField(const std::array<T, N>& elements) {
    WriteRun(std::span<const T>(elements));
  }
  template <class T>
  void WriteField(const std::vector<T>& elements) {
    WriteArray(elements);
  }
  void WriteField(Padding padding);
  void WriteField(FixedText<const std::string> field);

  template <Scalar T>
  void ReadField(T& value) {
    ReadRun(std::span<T>(&value, 1));
  }
  template <FixedRecord T>
  void ReadField(T& record) {
    const auto reader = [this](auto&&... fields) { this->ReadFields(fields...); };
    T::Layout(record, reader);
  }
  template <class T, std::size_t N>
  void ReadField(std::array<T, N>& elements) {
    ReadRun(std::span<T>(elements));
  }
  template <class T>
  void ReadField(std::vector<T>& elements) {
    elements = ReadArray<T>();
  }
  void ReadField(bool& value) { value = Take(1)[0] != 0; }
  void ReadField(Padding padding) { Take(padding.size); }
  void ReadField(FixedText<std::string> field);

  engine::Bytes _buffer;
  std::size_t _position = 0;
};

}  // namespace game
