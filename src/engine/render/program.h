#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/gpu_object.h"
#include "engine/render/shader.h"

namespace engine {

/// The uniforms that every shader is given.
enum class Uniform {
  Model,
  NormalMatrix,
  FocusBone,
  View,
  ViewProjection,
  CameraPosition,
  KeyDirection,
  RimDirection,
  KeyColor,
  SkyColor,
  BounceColor,
  RimColor,
  Tint,
  Time,
  Shell,
  ShellCount,
  Count,
};

/// One variant of a shader, compiled and linked. The setters act on the program that is in use.
class Program {
 public:
  static Result<std::unique_ptr<Program>> Compile(const ShaderSource& source, ShaderVariant variant);

  void Use();

  void Set(Uniform uniform, float value) const;
  void Set(Uniform uniform, const Vec3& value) const;
  void Set(Uniform uniform, const glm::mat3& value) const;
  void Set(Uniform uniform, const Mat4& value) const;

  /// -1 where the compiler found no use for the property at this place in the shader's list.
  int PropertyLocation(std::size_t place) const { return _properties[place]; }

 private:
  int Location(Uniform uniform) const { return _uniforms[static_cast<std::size_t>(uniform)]; }

  GpuObject _program{GpuKind::Program};
  std::array<int, static_cast<std::size_t>(Uniform::Count)> _uniforms{};
  std::vector<int> _properties;
};

}  // namespace engine
