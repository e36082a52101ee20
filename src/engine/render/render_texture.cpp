#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/render/full_screen_pass.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"

namespace engine {

void Unpremultiply(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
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
