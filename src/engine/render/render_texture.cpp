#include "engine/render/render_texture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/full_screen_pass.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"

namespace engine {
namespace {

/// Whether eight pixels are all opaque, so that a premultiplied picture holds them as they are: their alphas are
/// tested together.
bool AreOpaque(const Pixel* eight) {
  std::array<std::uint64_t, 4> words;
  std::memcpy(words.data(), eight, sizeof words);
  constexpr std::uint64_t kAlphas = 0xff000000'ff000000;
  return (words[0] & words[1] & words[2] & words[3] & kAlphas) == kAlphas;
}

}  // namespace

void Unpremultiply(std::span<Pixel> pixels) {
  static_assert(sizeof(Pixel) == 4 && offsetof(Pixel, a) == 3 && std::endian::native == std::endian::little);
  // Most of a picture is opaque, so it is passed over eight pixels at a time, and only the rest divided.
  constexpr std::size_t kRun = 8;
  for (std::size_t begin = 0; begin < pixels.size(); begin += kRun) {
    const std::size_t end = std::min(begin + kRun, pixels.size());
    if (end - begin == kRun && AreOpaque(&pixels[begin])) continue;
    for (Pixel& pixel : pixels.subspan(begin, end - begin)) {
      if (pixel.a == 0 || pixel.a == 255) continue;
      for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
    }
  }
}

RenderTexture::RenderTexture(int width, int height) : Texture(std::max(width, 1), std::max(height, 1)) {}

void RenderTexture::Compute(const Material& material) { _pendingPass = material.Copy(); }

void RenderTexture::Clear(const Color& color) {
  BindAsTarget();
  ClearColor(color);
}

Image RenderTexture::ReadPixels() const {
  Image image;
  ReadPremultiplied(image);
  Unpremultiply(image.pixels);
  return image;
}

void RenderTexture::ReadPremultiplied(Image& picture) const {
  const Rect shown = _shownArea;  // Reading draws nothing.
  BindAsTarget();
  _shownArea = shown;
  picture.width = Width();
  picture.height = Height();
  // Every pixel is written, so a buffer of the right size is not cleared first: the 8 MB of a video's picture would
  // cost the drawing thread more to clear than to read.
  if (const std::size_t count = static_cast<std::size_t>(Width()) * Height(); picture.pixels.size() != count)
    picture.pixels.resize(count);
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
}

void RenderTexture::CopyInto(const RenderTexture& other, bool withDepth) const {
  Prepare(Use::Flat);
  other.BindAsTarget(withDepth);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
  glDepthMask(GL_TRUE);
  glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(),
                    withDepth ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, other._framebuffer.Name());
}

unsigned RenderTexture::Prepare(Use) const {
  if (!_color.Exists()) {
    glBindTexture(GL_TEXTURE_2D, _color.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Width(), Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.Name(), 0);
    ClearColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
  }
  if (const auto pass = std::exchange(_pendingPass, nullptr)) DrawFullScreen(*pass, nullptr, *this);
  return _color.Name();
}

void RenderTexture::BindAsTarget(bool withDepth) const {
  _shownArea = {Vec2(0.0f), Vec2(1.0f)};
  Prepare(Use::Flat);
  ++_drawings;
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glViewport(0, 0, Width(), Height());
  if (!withDepth || _depth.Exists()) return;
  glBindRenderbuffer(GL_RENDERBUFFER, _depth.Name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width(), Height());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Name());
}

}  // namespace engine
