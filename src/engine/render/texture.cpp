#include "engine/render/texture.h"

#include <atomic>

#include "engine/assets/asset_reader.h"
#include "engine/core/log.h"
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

void Upload(const Image& image, const std::vector<Pixel>& pixels, GLint wrap) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

ENGINE_ASSET(Texture);

Result<std::shared_ptr<Texture>> Texture::Load(AssetReader& reader) { return Decode(reader.SharedData()); }

Result<std::shared_ptr<Texture>> Texture::Decode(std::shared_ptr<const Bytes> file) {
  Result<Image> image = DecodeImage(*file);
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

unsigned Texture::Prepare(Use use) const {
  GpuObject& copy = use == Use::Surface ? _surface : _flat;
  if (copy.Exists()) return copy.Name();

  RecoverPixels();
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
  // The driver's copy is the one that counts from now on. A picture that stays as it is gives its own up when it can
  // have it back exactly for another use or an edit: from the driver's straight copy, or else from its file. The
  // premultiplied copy would not give it back.
  if (!_edited && use == Use::Surface) _file.reset();
  if (!_edited && (_file || _surface.Exists())) std::vector<Pixel>().swap(_image.pixels);
  return copy.Name();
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
