#include "engine/render/multisample_buffer.h"

#include "engine/render/gl.h"
#include "engine/render/render_texture.h"
#include "engine/render/size_cache.h"

namespace engine {

MultisampleBuffer& MultisampleBuffer::OfSize(int width, int height) {
  static SizeCache<MultisampleBuffer> buffers;
  return buffers.OfSize(width, height);
}

MultisampleBuffer::MultisampleBuffer(int width, int height) : _width(width), _height(height) {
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
  glViewport(0, 0, _width, _height);
}

void MultisampleBuffer::Resolve(const RenderTexture& target, bool withDepth) {
  target.BindAsTarget(withDepth);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height,
                    GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
}

}  // namespace engine
