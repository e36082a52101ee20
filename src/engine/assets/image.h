#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/math.h"
#include "engine/core/result.h"

namespace engine {

/// One pixel in display space, with straight (not premultiplied) alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  /// Channels are clamped to 0..1.
  static Pixel From(const Color& color);
  Color ToColor() const;
  bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first. As a texture, its top left corner is uv (0, 0).
struct Image {
  Image() = default;
  Image(int width, int height, Pixel fill = {});

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  /// Copies `source` with its top left corner at (left, top); what falls outside is cut off.
  void Paste(const Image& source, int left, int top);

  /// Averages blocks of `factor` x `factor` pixels, weighted by alpha so that edges keep their colour.
  Image Reduced(int factor) const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

Bytes EncodePng(const Image& image);

/// Lossless, every pixel as it was, alpha and the colour under it included, and much smaller than PNG: what content
/// keeps its pictures as, with this ending.
Bytes EncodeWebp(const Image& image);
inline constexpr std::string_view kPictureSuffix = ".webp";

/// Drops alpha. `quality` runs from 1 to 100.
Bytes EncodeJpeg(const Image& image, int quality = 75);

/// Reads WebP, PNG or JPEG.
Result<Image> DecodeImage(std::span<const std::uint8_t> file);

}  // namespace engine
