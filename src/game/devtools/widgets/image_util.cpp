/*
 * Loads picture files and checks a PNG's header before decoding it. Byte2Png runs PngSize first,
 * so data with a wrong signature or an unusable size is refused before the decoder sees it.
 */
#include "game/devtools/widgets/image_util.h"

#include <algorithm>
#include <array>

#include "engine/platform/files.h"
#include "engine/render/texture.h"

namespace game::devtools {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
/// A picture of the largest size, and the chunks around it, fit in this.
constexpr std::uint64_t kLargestFile = 256u << 20;

// Needs four bytes from the offset on, which the caller must have checked; 00 00 05 00 reads as
// 1280.
std::uint32_t BigEndianAt(engine::ByteView bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset]) << 24 | static_cast<std::uint32_t>(bytes[offset + 1]) << 16 |
         static_cast<std::uint32_t>(bytes[offset + 2]) << 8 | bytes[offset + 3];
}

}  // namespace

engine::Result<engine::Bytes> ImageUtil::ReadPngFile(const std::string& path) {
  return engine::files::Read(path, kLargestFile);
}

engine::Result<std::pair<std::uint32_t, std::uint32_t>> ImageUtil::PngSize(engine::ByteView bytes) {
  // The height ends at byte 24, so this one check covers the signature and both reads below.
  if (bytes.size() < kHeaderSize) return engine::Error{"The picture is too short for a PNG header"};
  if (!std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) return engine::Error{"The picture is no PNG"};
  const std::uint32_t width = BigEndianAt(bytes, 16);
  const std::uint32_t height = BigEndianAt(bytes, 20);
  if (width == 0 || height == 0 || width > kLargestTextureSide || height > kLargestTextureSide) {
    return engine::Error{engine::Format("A PNG of {0} x {1} is no texture: each side must be 1 to {2}", width, height,
                                        kLargestTextureSide)};
  }
  return std::pair{width, height};
}

engine::Result<std::shared_ptr<engine::Texture>> ImageUtil::Byte2Png(engine::ByteView bytes) {
  if (const auto size = PngSize(bytes); !size) return size.Failure();
  // The view doesn't own its bytes, so the decoder gets a shared copy that can outlive the
  // caller's buffer.
  return engine::Texture::Decode(std::make_shared<const engine::Bytes>(bytes.begin(), bytes.end()));
}

}  // namespace game::devtools
