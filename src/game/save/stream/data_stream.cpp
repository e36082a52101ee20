/*
 * Writes and reads a growing byte buffer through one position that both directions share. Text
 * takes two forms: a length prefix followed by the bytes, or a field of fixed size closed by a
 * zero. `Take` is the checked step under the reads of texts and blocks, and it throws
 * `FormatError` when too little is left.
 */
#include "game/save/stream/data_stream.h"

namespace game {
namespace {

constexpr int kLengthGroupBits = 7;
constexpr std::uint8_t kLengthGroupMask = 0x7F;
constexpr std::uint8_t kLengthContinues = 0x80;

// A UTF-8 character is a lead byte, which tells the length, and continuation bytes of six bits each.
constexpr int kContinuationBits = 6;
constexpr std::uint8_t kContinuationMask = 0x3F;
constexpr std::uint8_t kContinuationMark = 0x80;
constexpr std::uint8_t kTwoByteMark = 0xC0;
constexpr std::uint8_t kThreeByteMark = 0xE0;

bool IsContinuation(std::uint8_t byte) { return (byte & ~kContinuationMask) == kContinuationMark; }

}  // namespace

void DataStream::Clear() {
  _buffer.clear();
  _position = 0;
}

void DataStream::Write(engine::ByteView bytes) {
  // Bytes after the position are overwritten, and the buffer grows only by what does not fit: at
  // position 6 of 8, writing 4 bytes resizes it to 10.
  if (bytes.size() > Remaining()) _buffer.resize(_position + bytes.size());
  std::ranges::copy(bytes, _buffer.data() + _position);
  _position += bytes.size();
}

void DataStream::WriteBlock(engine::ByteView bytes) {
  Write(static_cast<std::int32_t>(bytes.size()));
  Write(bytes);
}

void DataStream::Write(std::string_view text) {
  std::size_t length = text.size();
  // Seven bits at a time, lowest first, with the top bit set while more follow: 300 becomes 0xAC,
  // 0x02.
  for (; length > kLengthGroupMask; length >>= kLengthGroupBits) {
    Write(static_cast<std::uint8_t>(length | kLengthContinues));
  }
  Write(static_cast<std::uint8_t>(length));
  WriteRun(std::span<const char>(text));
}

void DataStream::Write(std::u16string_view characters) {
  // Each UTF-16 unit is encoded on its own, so a surrogate pair takes twice three bytes, and
  // `ReadChar` gives back the same two units.
  for (const char16_t character : characters) Write(character);
}

void DataStream::Write(char16_t character) {
  if (character < 0x80) return Write(static_cast<std::uint8_t>(character));
  const int continuations = character < 0x800 ? 1 : 2;
  const std::uint8_t lead = continuations == 1 ? kTwoByteMark : kThreeByteMark;
  // U+00E9 needs one continuation: the lead is 0xC0 | 3 = 0xC3, and the byte after it is 0x80 |
  // 0x29 = 0xA9.
  Write(static_cast<std::uint8_t>(lead | character >> (continuations * kContinuationBits)));
  for (int i = continuations - 1; i >= 0; --i) {
    Write(static_cast<std::uint8_t>(kContinuationMark | (character >> (i * kContinuationBits) & kContinuationMask)));
  }
}

char16_t DataStream::ReadChar() {
  const std::uint8_t lead = ReadByte();
  // The leading one bits give the length. None means ASCII, a single one is a stray continuation
  // byte, and four would not fit a `char16_t`.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length != 2 && length != 3) throw FormatError("A character is not UTF-8 of at most three bytes");
  // Drops the length bits: 0xC3 & 0x3F leaves 3, and the continuation 0xA9 then makes 3 << 6 |
  // 0x29 = 0xE9.
  int character = lead & (0xFF >> length);
  for (const std::uint8_t byte : Take(static_cast<std::size_t>(length - 1))) {
    if (!IsContinuation(byte)) throw FormatError("A character is cut short");
    character = character << kContinuationBits | (byte & kContinuationMask);
  }
  return static_cast<char16_t>(character);
}

std::string DataStream::ReadString() {
  std::size_t length = 0;
  for (int shift = 0;; shift += kLengthGroupBits) {
    // Shifts 0 to 28 allow five bytes; a sixth would start at 35 and is refused unread.
    if (shift >= 32) throw FormatError("The length of a text has more than 32 bits");
    const std::uint8_t byte = ReadByte();
    length |= static_cast<std::size_t>(byte & kLengthGroupMask) << shift;
    if ((byte & kLengthContinues) == 0) break;
  }
  const auto bytes = Take(length);
  return {bytes.begin(), bytes.end()};
}

engine::Bytes DataStream::ReadBytes(std::size_t count) {
  // Asks for no more than is left, so a short stream gives a shorter result instead of a throw.
  const auto bytes = Take(std::min(count, Remaining()));
  return {bytes.begin(), bytes.end()};
}

std::u16string DataStream::ReadChars(std::size_t count) {
  // `count` is in characters, not bytes. The end of the data stops the loop, but a character cut
  // off there still throws.
  std::u16string characters;
  while (characters.size() < count && Remaining() > 0) characters += ReadChar();
  return characters;
}

std::size_t DataStream::Read(std::span<std::uint8_t> target) {
  const auto bytes = Take(std::min(target.size(), Remaining()));
  std::ranges::copy(bytes, target.begin());
  return bytes.size();
}

engine::ByteView DataStream::Take(std::size_t count) {
  if (count > Remaining()) throw FormatError("The data ends too early");
  _position += count;
  // The view points into the buffer, so it must be used before the next write or `Clear`.
  return std::span(_buffer).subspan(_position - count, count);
}

std::size_t DataStream::ReadCount(std::size_t itemSize) {
  const std::int32_t count = ReadInt32();
  if (count < 0) throw FormatError("A count is negative");
  // Dividing avoids an overflow, but needs an `itemSize` above 0. With 100 bytes left and items of
  // 64, the highest count is 1.
  if (static_cast<std::size_t>(count) > Remaining() / itemSize) throw FormatError("A count runs past the end");
  return static_cast<std::size_t>(count);
}

void DataStream::WriteField(Padding padding) {
  for (std::size_t i = 0; i < padding.size; ++i) Write(std::uint8_t{0});
}

void DataStream::WriteField(FixedText<const std::string> field) {
  // One byte is kept for the closing zero, so the field needs a size of at least 1. A cut inside a
  // UTF-8 character moves back to its lead byte and drops it whole.
  std::size_t length = std::min(field.text.size(), field.size - 1);
  while (length > 0 && IsContinuation(static_cast<std::uint8_t>(field.text[length]))) --length;
  WriteRun(std::span<const char>(field.text.data(), length));
  WriteField(Padding{field.size - length});
}

void DataStream::ReadField(FixedText<std::string> field) {
  // Takes the whole field, so the position reaches the next one however short the text is.
  const auto bytes = Take(field.size);
  const auto end = std::ranges::find(bytes, 0);
  if (end == bytes.end()) throw FormatError("A text lacks its closing zero");
  field.text.assign(bytes.begin(), end);
}

}  // namespace game
