#pragma once

#include <memory>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/result.h"

namespace engine {
class Texture;
}

namespace game::devtools {

/// Reads pictures that a developer hands in, which may be anything.
struct ImageUtil {
  /// The largest side that a texture may have on the phones that the game runs on.
  static constexpr std::uint32_t kLargestTextureSide = 8192;
  static constexpr std::size_t kHeaderSize = 24;

  static engine::Result<engine::Bytes> ReadPngFile(const std::string& path);
  /// The width and height in a PNG file's header, big-endian at bytes 16 and 20. Refused: data too short for them,
  /// without the PNG signature, or with a side of 0 or beyond the largest texture.
  static engine::Result<std::pair<std::uint32_t, std::uint32_t>> PngSize(engine::ByteView bytes);
  static engine::Result<std::shared_ptr<engine::Texture>> Byte2Png(engine::ByteView bytes);
};

}  // namespace game::devtools
