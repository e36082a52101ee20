#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/render/full_screen_pass.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"

namespace engine {
namespace {

void Unpremultiply(Pixel& pixel) {
  if (pixel.a == 0 || pixel.a == 255) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
}

}  // namespace

RenderTexture::RenderTexture(int width, int height) : Texture(std::max(width, 1), std::max(height, 1)) {}

void RenderTexture::Compute(const Material& material) { _pendingPass = material.Copy(); }

void RenderTexture::Clear(const Color& color) {
  BindAsTarget();
  ClearColor(color);
}

Image RenderTexture::ReadPixels() const {
  BindAsTarget();
  Image image(Width(), Height());
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  std::ranges::for_each(image.pixels, Unpremultiply);
  return image;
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
  Prepare(Use::Flat);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glViewport(0, 0, Width(), Height());
  if (!withDepth || _depth.Exists()) return;
  glBindRenderbuffer(GL_RENDERBUFFER, _depth.Name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width(), Height());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Name());
}

}  // namespace engine
