#include "engine/render/texture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>

#include "engine/assets/asset_reader.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

/// Deeper levels would mix the neighbours in a sheet of sprites.
constexpr int kFlatMipLevels = 3;
constexpr int kEveryMipLevel = 32;  // More than any picture has.

std::vector<Pixel> Premultiplied(std::vector<Pixel> pixels) {
  const auto scaled = [](int channel, int alpha) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); };
  for (Pixel& pixel : pixels) {
    pixel.r = scaled(pixel.r, pixel.a);
    pixel.g = scaled(pixel.g, pixel.a);
    pixel.b = scaled(pixel.b, pixel.a);
  }
  return pixels;
}

struct KeptTexture {
  std::weak_ptr<const Texture> texture;
  Texture::Use use;
  std::int64_t frame;  ///< That kept it: the frame that loads a picture has work enough.
};

/// What waits for a cover to reach the driver, the first kept first.
std::vector<KeptTexture>& Kept() {
  static std::vector<KeptTexture> kept;
  return kept;
}

/// Whether a texture kept for a cover needs it no longer.
bool IsDone(const KeptTexture& kept) {
  const std::shared_ptr<const Texture> texture = kept.texture.lock();
  return !texture || texture->IsPrepared(kept.use);
}

/// The pixels of a texture's top level, as the driver holds them.
std::vector<Pixel> ReadBack(unsigned texture, int width, int height) {
  GLint drawing = 0;  // Preparing may come in the middle of drawing into another target.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
  glDeleteFramebuffers(1, &framebuffer);
  return pixels;
}

/// Replaces the part of the bound texture's top level that starts at `corner`.
void UploadPart(const std::vector<Pixel>& pixels, Int2 corner, Int2 size) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

/// Mixes two channels by a weight in 256ths of the second, rounded as a software driver's linear filter does.
int Mix(int first, int second, int weight) { return first + (((second - first) * weight + 128) >> 8); }

/// How the colour of a picture's pixels stands to their alpha.
enum class Alpha {
  Straight,       ///< As it shows, wherever the pixel is not clear.
  Premultiplied,  ///< Already scaled by alpha, so that it averages as it stands.
};

/// Colours summed by how much of each shows, for the colour that they show together.
class ShownColour {
 public:
  void Add(const Pixel& pixel, std::int64_t share) {
    const std::int64_t weight = share * pixel.a;
    _shown += weight;
    _sums[0] += weight * pixel.r;
    _sums[1] += weight * pixel.g;
    _sums[2] += weight * pixel.b;
  }
  /// Gives `pixel` the colour, leaving its alpha; nothing, if none of them showed.
  void Paint(Pixel& pixel) const {
    if (_shown == 0) return;
    pixel.r = static_cast<std::uint8_t>((_sums[0] + _shown / 2) / _shown);
    pixel.g = static_cast<std::uint8_t>((_sums[1] + _shown / 2) / _shown);
    pixel.b = static_cast<std::uint8_t>((_sums[2] + _shown / 2) / _shown);
  }

 private:
  std::int64_t _shown = 0;
  std::array<std::int64_t, 3> _sums{};
};

/// The two pixels of a row or column of the level above between which a pixel's centre falls.
struct Tap {
  int first, second;
  int weight;  ///< Of the second, in 256ths.
};

/// A tap for each of the `to` pixels of a row or column that halves one of `from`.
std::vector<Tap> Taps(int from, int to) {
  std::vector<Tap> taps(to);
  const float scale = static_cast<float>(from) / static_cast<float>(to);
  for (int i = 0; i < to; ++i) {
    const float place = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
    const int first = static_cast<int>(std::floor(place));
    taps[i] = {std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1),
               static_cast<int>(std::lround((place - static_cast<float>(first)) * 256))};
  }
  return taps;
}

/// The next level of a mip chain, half as large, each pixel filtered linearly from where its centre falls on the
/// level above, across and then down, as the driver's own chain would be. It is made here because a software driver
/// makes its own by drawing each level, which costs several times as much in the frame that first shows the picture.
/// Straight colour is weighted by alpha, unlike the driver's, so that a picture with clear parts keeps the colour of
/// what it shows as it grows small, instead of mixing in the colour hidden under its clear pixels.
Image HalfSize(const Image& image, Alpha alpha) {
  Image half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
  const std::vector<Tap> columns = Taps(image.width, half.width), rows = Taps(image.height, half.height);
  for (int y = 0; y < half.height; ++y) {
    const Tap& row = rows[y];
    for (int x = 0; x < half.width; ++x) {
      const Tap& column = columns[x];
      const std::array<const Pixel*, 4> corners{&image.At(column.first, row.first), &image.At(column.second, row.first),
                                                &image.At(column.first, row.second),
                                                &image.At(column.second, row.second)};
      Pixel& pixel = half.At(x, y);
      // Channel by channel, written out: a loop over the channels costs the chain of a large picture twice as much.
      const auto filtered = [&](int topLeft, int topRight, int bottomLeft, int bottomRight) {
        const int top = Mix(topLeft, topRight, column.weight);
        const int bottom = Mix(bottomLeft, bottomRight, column.weight);
        return static_cast<std::uint8_t>(Mix(top, bottom, row.weight));
      };
      pixel.r = filtered(corners[0]->r, corners[1]->r, corners[2]->r, corners[3]->r);
      pixel.g = filtered(corners[0]->g, corners[1]->g, corners[2]->g, corners[3]->g);
      pixel.b = filtered(corners[0]->b, corners[1]->b, corners[2]->b, corners[3]->b);
      pixel.a = filtered(corners[0]->a, corners[1]->a, corners[2]->a, corners[3]->a);
      if (alpha == Alpha::Premultiplied || (corners[0]->a & corners[1]->a & corners[2]->a & corners[3]->a) == 255) {
        continue;
      }
      // Each corner counts by its share of the filter and by how much of it shows. A pixel that nothing shows
      // through keeps the plain mix, until its level lends it the colour of its neighbours.
      const std::int64_t right = column.weight, down = row.weight;
      const std::array<std::int64_t, 4> shares{(256 - right) * (256 - down), right * (256 - down), (256 - right) * down,
                                               right * down};
      ShownColour colour;
      for (std::size_t corner = 0; corner < corners.size(); ++corner) colour.Add(*corners[corner], shares[corner]);
      colour.Paint(pixel);
    }
  }
  return half;
}

/// Gives each clear pixel of a level of straight colour the colour of those round it that are not clear, so that
/// filtering between it and an edge beside it does not darken the edge toward whatever colour it held. Each level of
/// a chain spreads the colour one pixel further, which is as far as its own filter reaches.
void SpreadIntoClear(Image& level) {
  if (std::ranges::none_of(level.pixels, [](const Pixel& pixel) { return pixel.a == 0; })) return;
  const Image held = level;
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      if (held.At(x, y).a != 0) continue;
      ShownColour colour;
      for (int v = std::max(y - 1, 0); v <= std::min(y + 1, level.height - 1); ++v) {
        for (int u = std::max(x - 1, 0); u <= std::min(x + 1, level.width - 1); ++u) colour.Add(held.At(u, v), 1);
      }
      colour.Paint(level.At(x, y));
    }
  }
}

/// `image` as level 0, and as many levels below it as there are, up to `mipLevels`.
void Upload(const Image& image, Alpha alpha, GLint wrap, int mipLevels) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  Image level;
  for (int depth = 1; depth <= mipLevels && (image.width >> (depth - 1) > 1 || image.height >> (depth - 1) > 1);
       ++depth) {
    level = HalfSize(depth == 1 ? image : level, alpha);
    if (alpha == Alpha::Straight) SpreadIntoClear(level);
    glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.pixels.data());
  }
}

}  // namespace

ENGINE_ASSET(Texture);

Result<std::shared_ptr<Texture>> Texture::Load(AssetReader& reader) {
  return Decode(reader.SharedData(), reader.TakeDecodedPicture());
}

Result<std::shared_ptr<Texture>> Texture::Decode(std::shared_ptr<const Bytes> file, std::optional<Image> decoded) {
  Result<Image> image = decoded ? Result<Image>(*std::move(decoded)) : DecodeImage(*file);
  if (!image) return image.Failure();
  auto texture = std::make_shared<Texture>(*std::move(image));
  texture->_file = std::move(file);
  return texture;
}

Texture::Texture(int width, int height) {
  _image.width = width;
  _image.height = height;
}

std::uint64_t Texture::NextEdition() {
  static std::atomic<std::uint64_t> editions = 0;
  return ++editions;
}

Image& Texture::Edit() {
  RecoverPixels();
  _file.reset();
  _edition = NextEdition();
  _edited = true;
  _surface.Release();
  _flat.Release();
  return _image;
}

void Texture::Paste(const Image& picture, int left, int top) {
  if (!_edited) return Edit().Paste(picture, left, top);
  _image.Paste(picture, left, top);
  _edition = NextEdition();
  const Int2 corner(std::max(left, 0), std::max(top, 0));
  const Int2 size = Int2(std::min(left + picture.width, Width()), std::min(top + picture.height, Height())) - corner;
  if (size.x <= 0 || size.y <= 0 || !(_surface.Exists() || _flat.Exists())) return;
  Image part(size.x, size.y);
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) part.At(x, y) = _image.At(corner.x + x, corner.y + y);
  }
  if (_surface.Exists()) {
    glBindTexture(GL_TEXTURE_2D, _surface.Name());
    UploadPart(part.pixels, corner, size);
  }
  if (_flat.Exists()) {
    glBindTexture(GL_TEXTURE_2D, _flat.Name());
    UploadPart(Premultiplied(part.pixels), corner, size);
  }
}

bool Texture::IsPrepared(Use use) const { return (use == Use::Surface ? _surface : _flat).Exists(); }

unsigned Texture::Prepare(Use use) const {
  GpuObject& copy = use == Use::Surface ? _surface : _flat;
  if (copy.Exists()) return copy.Name();

  RecoverPixels();
  glBindTexture(GL_TEXTURE_2D, copy.Name());
  // Blending two levels would double the cost of every fetch on a software renderer.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _edited ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  if (use == Use::Surface) {
    Upload(_image, Alpha::Straight, GL_REPEAT, _edited ? 0 : kEveryMipLevel);
  } else {
    Image premultiplied;
    premultiplied.width = Width();
    premultiplied.height = Height();
    premultiplied.pixels = Premultiplied(_image.pixels);
    Upload(premultiplied, Alpha::Premultiplied, GL_CLAMP_TO_EDGE, _edited ? 0 : kFlatMipLevels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kFlatMipLevels);
  }
  // The driver's copy is the one that counts from now on. A picture that stays as it is gives its own up when it can
  // have it back exactly for another use or an edit: from the driver's straight copy, or else from its file. The
  // premultiplied copy would not give it back.
  if (!_edited && use == Use::Surface) _file.reset();
  if (!_edited && (_file || _surface.Exists())) std::vector<Pixel>().swap(_image.pixels);
  return copy.Name();
}

void Texture::PrepareUnderCover(std::weak_ptr<const Texture> texture, Use use) {
  // Those that frames drew meanwhile are let go now and then, so that play without covers keeps few.
  static std::size_t afterLastSweep = 0;
  std::vector<KeptTexture>& kept = Kept();
  if (kept.size() >= 2 * afterLastSweep + 64) {
    std::erase_if(kept, IsDone);
    afterLastSweep = kept.size();
  }
  kept.push_back({std::move(texture), use, Time::Frame()});
}

void Texture::PrepareKept(std::int64_t& pixels) {
  std::erase_if(Kept(), [&pixels](const KeptTexture& kept) {
    if (IsDone(kept)) return true;
    if (pixels <= 0 || kept.frame == Time::Frame()) return false;
    const std::shared_ptr<const Texture> texture = kept.texture.lock();
    texture->Prepare(kept.use);
    pixels -= std::int64_t{texture->Width()} * texture->Height();
    return true;
  });
}

void Texture::RecoverPixels() const {
  if (!_image.pixels.empty()) return;
  if (_surface.Exists()) {
    _image.pixels = ReadBack(_surface.Name(), Width(), Height());
  } else if (_file) {
    if (Result<Image> image = DecodeImage(*_file)) {
      _image.pixels = std::move(image->pixels);
    } else {
      LogError("The picture {0} no longer decodes: {1}", Name(), image.Message());
    }
  }
}

}  // namespace engine
