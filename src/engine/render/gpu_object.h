#pragma once

#include <utility>

namespace engine {

enum class GpuKind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

/// Owns one OpenGL object, which comes into being when its name is first asked for.
class GpuObject {
 public:
  explicit GpuObject(GpuKind kind) : _kind(kind) {}
  GpuObject(GpuObject&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}
  GpuObject& operator=(GpuObject&&) = delete;
  ~GpuObject() { Release(); }

  bool Exists() const { return _name != 0; }
  unsigned Name();
  void Release();

 private:
  GpuKind _kind;
  unsigned _name = 0;
};

}  // namespace engine
