/*
 * Holds pictures as rows of RGBA pixels, pastes and shrinks them, and converts them to and from
 * compressed files. The encoders pass the pixel array straight to libpng, stb and libwebp, and
 * DecodeImage fills the same array from whichever library recognises the file. A damaged or
 * oversized picture comes back as an Error, while PNG and WebP encoders that fail throw.
 */
#include "engine/assets/image.h"

#include <png.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

#include "engine/core/format.h"

namespace engine {
namespace {

// Pixel's four bytes must stay in the order r, g, b, a, as the libraries read and write the array
// as raw RGBA.
constexpr int kChannels = 4;
constexpr float kChannelMax = 255.0f;

/// A header may claim any size; this keeps a damaged one from exhausting memory.
constexpr int kLongestSide = 8192;

// The libraries hand over a file in pieces, so each call adds to what is already there. The
// signature is the one stb expects.
void AppendTo(void* file, void* data, int size) {
  auto& bytes = *static_cast<Bytes*>(file);
  const auto* first = static_cast<const std::uint8_t*>(data);
  bytes.insert(bytes.end(), first, first + size);
}

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * kChannelMax + 0.5f); }

// Each colour counts by its alpha, so transparent pixels do not darken an edge. One opaque pixel
// with red 200 among three transparent ones gives (200 * 255 + 127) / 255 = 200, with an alpha of
// 255 / 4 = 63.
Pixel AverageBlock(const Image& image, int left, int top, int side) {
  glm::uvec3 weighted(0);
  unsigned alpha = 0;
  for (int y = top; y < top + side; ++y) {
    for (int x = left; x < left + side; ++x) {
      const Pixel& pixel = image.At(x, y);
      weighted += glm::uvec3(pixel.r, pixel.g, pixel.b) * unsigned{pixel.a};
      alpha += pixel.a;
    }
  }
  // A fully transparent block has no colour to average, and the division below would be by zero.
  if (alpha == 0) return {};
  // Adding half the divisor rounds the colour to nearest; the alpha below is rounded down.
  const glm::vec<3, std::uint8_t> color((weighted + alpha / 2) / alpha);
  return {color.r, color.g, color.b, static_cast<std::uint8_t>(alpha / (side * side))};
}

}  // namespace

Pixel Pixel::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color Pixel::ToColor() const { return Color(r / kChannelMax, g / kChannelMax, b / kChannelMax, a / kChannelMax); }

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

// The loops run over the part of this image that the source covers. With left = -2 they start at x
// = 0 and read source column 2. Pixels are replaced, alpha included, and not blended.
void Image::Paste(const Image& source, int left, int top) {
  for (int y = std::max(top, 0); y < std::min(top + source.height, height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + source.width, width); ++x) {
      At(x, y) = source.At(x - left, y - top);
    }
  }
}

// `factor` must be at least 1. Columns and rows that do not fill a block are dropped: a width of
// 10 reduced by 4 gives 2, and columns 8 and 9 are not read.
Image Image::Reduced(int factor) const {
  Image reduced(width / factor, height / factor);
  for (int y = 0; y < reduced.height; ++y) {
    for (int x = 0; x < reduced.width; ++x) reduced.At(x, y) = AverageBlock(*this, x * factor, y * factor, factor);
  }
  return reduced;
}

Bytes EncodePng(const Image& image) {
  Bytes file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back to this setjmp, so the branch also serves failures in
  // the calls below.
  if (!info || setjmp(png_jmpbuf(png))) {  // libpng fails only when memory runs out.
    png_destroy_write_struct(&png, &info);
    throw std::bad_alloc();
  }
  // The last argument is the flush callback, which a file in memory does not need.
  png_set_write_fn(
      png, &file,
      [](png_structp writer, png_bytep data, png_size_t size) {
        AppendTo(png_get_io_ptr(writer), data, static_cast<int>(size));
      },
      nullptr);
  // Content is baked once and downloaded often: the smallest file is worth the time.
  png_set_compression_level(png, 9);
  png_set_compression_mem_level(png, 9);
  // An opaque picture leaves its alpha out, which every reader puts back as opaque.
  const bool opaque = std::ranges::all_of(image.pixels, [](const Pixel& pixel) { return pixel.a == 255; });
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // The rows still hold four bytes a pixel, so libpng is told to skip the fourth. The call depends
  // on the colour type set by png_set_IHDR and must come before the first row.
  if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (int y = 0; y < image.height; ++y) {
    png_write_row(png, reinterpret_cast<png_const_bytep>(&image.pixels[static_cast<std::size_t>(y) * image.width]));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return file;
}

Bytes EncodeJpeg(const Image& image, int quality) {
  Bytes file;
  stbi_write_jpg_to_func(AppendTo, &file, image.width, image.height, kChannels, image.pixels.data(), quality);
  return file;
}

Bytes EncodeWebp(const Image& image) {
  // Beyond this level each step costs far more time than it saves bytes.
  constexpr int kLosslessLevel = 4;
  WebPConfig config;
  WebPPicture picture;
  // The init functions return false when the library's version does not fit the headers, which is
  // an error in the build and not in the picture.
  if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, kLosslessLevel) || !WebPPictureInit(&picture)) {
    throw std::logic_error("the WebP library does not match its headers");
  }
  config.exact = 1;  // Colours under transparent pixels are kept too: filtering reaches them at the edges.
  // Lossless coding works on ARGB; the alternative, YUV, would already lose colour.
  picture.use_argb = 1;
  picture.width = image.width;
  picture.height = image.height;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  // The stride is in bytes, so a picture 100 pixels wide passes 400.
  const bool encoded = WebPPictureImportRGBA(&picture, &image.pixels.data()->r, image.width * kChannels) &&
                       WebPEncode(&config, &picture);
  WebPPictureFree(&picture);
  // The bytes are copied out before the writer is cleared, as that frees them. The failure is
  // thrown only after both are released.
  Bytes file(writer.mem, writer.mem + (encoded ? writer.size : 0));
  WebPMemoryWriterClear(&writer);
  if (!encoded) throw std::bad_alloc();  // It fails only when memory runs out.
  return file;
}

Result<Image> DecodeImage(std::span<const std::uint8_t> file) {
  const int size = static_cast<int>(file.size());
  // WebP is tried first because stb does not read it. A file that is not WebP falls through to
  // stb.
  if (int width = 0, height = 0; WebPGetInfo(file.data(), file.size(), &width, &height)) {
    // The size is checked from the header, before any pixels are allocated. A side of 8192 still
    // passes, so a picture takes 256 MiB at most.
    if (std::max(width, height) > kLongestSide)
      return Error{Format("the picture is too large: {0} x {1}", width, height)};
    Image image(width, height);
    const std::size_t bytes = image.pixels.size() * sizeof(Pixel);
    if (!WebPDecodeRGBAInto(file.data(), file.size(), &image.pixels.data()->r, bytes, width * kChannels)) {
      return Error{"the picture is damaged"};
    }
    return image;
  }
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(file.data(), size, &width, &height, &channels))
    return Error{"not a WebP, PNG or JPEG picture"};
  if (std::max(width, height) > kLongestSide)
    return Error{Format("the picture is too large: {0} x {1}", width, height)};

  // Asking for four channels makes stb fill in an opaque alpha where the file has none, so the
  // buffer matches Pixel whatever the file held. `channels` receives the file's own count and is
  // not used.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(file.data(), size, &width, &height, &channels, kChannels), stbi_image_free);
  if (!decoded) return Error{"the picture is damaged"};
  Image image(width, height);
  std::memcpy(static_cast<void*>(image.pixels.data()), decoded.get(), image.pixels.size() * sizeof(Pixel));
  return image;
}

}  // namespace engine
