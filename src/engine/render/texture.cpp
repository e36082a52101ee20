#include "engine/render/texture.h"

#include "engine/assets/asset_reader.h"
#include <atomic>

#include "engine/render/gl.h"

namespace engine {
namespace {

/// Deeper levels would mix the neighbours in a sheet of sprites.
constexpr int kFlatMipLevels = 3;

std::vector<Pixel> Premultiplied(std::vector<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  return pixels;
}

void Upload(const Image& image, const std::vector<Pixel>& pixels, GLint wrap) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

ENGINE_ASSET(Texture);

Result<std::shared_ptr<Texture>> Texture::Load(AssetReader& reader) {
  Result<Image> image = DecodeImage(reader.Data());
  if (!image) return image.Failure();
  return std::make_shared<Texture>(*std::move(image));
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
  _edition = NextEdition();
  _edited = true;
  _surface.Release();
  _flat.Release();
  return _image;
}

unsigned Texture::Prepare(Use use) const {
  GpuObject& copy = use == Use::Surface ? _surface : _flat;
  if (copy.Exists()) return copy.Name();

  glBindTexture(GL_TEXTURE_2D, copy.Name());
  if (use == Use::Surface) {
    Upload(_image, _image.pixels, GL_REPEAT);
  } else {
    Upload(_image, Premultiplied(_image.pixels), GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kFlatMipLevels);
  }
  // Blending two levels would double the cost of every fetch on a software renderer.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _edited ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  if (!_edited) glGenerateMipmap(GL_TEXTURE_2D);
  return copy.Name();
}

}  // namespace engine
