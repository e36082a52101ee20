/*
 * Makes an OpenGL object when its name is first needed and deletes it on release. A name of 0
 * stands for no object, so `Release` may run twice or on an object that was moved from, and `Name`
 * after it makes a new one.
 */
#include "engine/render/gpu_object.h"

#include "engine/render/gl.h"

namespace engine {

unsigned GpuObject::Name() {
  if (Exists()) return _name;
  // The calls below need a current context; without one the program stops here.
  RequireGraphics();
  switch (_kind) {
    case GpuKind::Buffer:
      glGenBuffers(1, &_name);
      break;
    case GpuKind::VertexArray:
      glGenVertexArrays(1, &_name);
      break;
    case GpuKind::Texture:
      glGenTextures(1, &_name);
      break;
    case GpuKind::Renderbuffer:
      glGenRenderbuffers(1, &_name);
      break;
    case GpuKind::Framebuffer:
      glGenFramebuffers(1, &_name);
      break;
    case GpuKind::Program:
      _name = glCreateProgram();
      break;
  }
  return _name;
}

void GpuObject::Release() {
  if (!Exists()) return;
  switch (_kind) {
    case GpuKind::Buffer:
      glDeleteBuffers(1, &_name);
      break;
    case GpuKind::VertexArray:
      glDeleteVertexArrays(1, &_name);
      break;
    case GpuKind::Texture:
      glDeleteTextures(1, &_name);
      break;
    case GpuKind::Renderbuffer:
      glDeleteRenderbuffers(1, &_name);
      break;
    case GpuKind::Framebuffer:
      glDeleteFramebuffers(1, &_name);
      break;
    case GpuKind::Program:
      glDeleteProgram(_name);
      break;
  }
  _name = 0;
}

}  // namespace engine
