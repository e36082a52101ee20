/*
 * Keeps one multisampled framebuffer that grows to the largest width and height asked for and is
 * drawn into through a viewport of the current size. `For` records that size and binds the buffer;
 * `Resolve` copies the same corner into a texture. Since `Resolve` uses the size of the latest
 * `For`, a second `For` must not come between the two.
 */
#include "engine/render/multisample_buffer.h"

#include <memory>
#include "engine/render/gl.h"

#include "engine/render/render_texture.h"

namespace engine {

MultisampleBuffer& MultisampleBuffer::For(int width, int height) {
  static std::unique_ptr<MultisampleBuffer> shared;
  if (!shared || shared->_width < width || shared->_height < height) {
    // Each side grows on its own, so sizes that take turns do not rebuild it every time: 800x600
    // and then 600x900 give 800x900, which holds both.
    const int wider = shared ? std::max(shared->_width, width) : width;
    const int taller = shared ? std::max(shared->_height, height) : height;
    shared.reset();  // Before the new one is made, so that the two are never held at once.
    shared.reset(new MultisampleBuffer(wider, taller));
  }
  shared->_usedWidth = width;
  shared->_usedHeight = height;
  shared->Bind();
  return *shared;
}

MultisampleBuffer::MultisampleBuffer(int width, int height)
    : _width(width), _height(height), _usedWidth(width), _usedHeight(height) {
  constexpr int kSamples = 4;  // The one count that every OpenGL ES 3 driver has.
  Bind();
  const auto attach = [&](GpuObject& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  };
  attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void MultisampleBuffer::Bind() {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glViewport(0, 0, _usedWidth, _usedHeight);
}

void MultisampleBuffer::Resolve(const RenderTexture& target, bool withDepth) {
  target.BindAsTarget(withDepth);
  // Only the read side is rebound, so `target` stays the draw side. OpenGL ES wants equal
  // rectangles when the source is multisampled.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
  glBlitFramebuffer(0, 0, _usedWidth, _usedHeight, 0, 0, _usedWidth, _usedHeight,
                    GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
}

}  // namespace engine
