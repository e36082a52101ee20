#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/shader_source.h"

namespace engine {

class Program;

/// One of the programs that a shader compiles to.
struct ShaderVariant {
  bool operator==(const ShaderVariant&) const = default;

  std::uint64_t propertiesSet =
      0;  ///< A bit for each place in the shader's property list: a texture that is set, a switch that is on.
  bool skinned = false;
};

/// "Name.shader" in a bundle, or a standard shader. docs/drawing.md describes the format.
class Shader final : public Asset {
 public:
  static constexpr std::string_view kSuffix = ".shader";
  static Result<std::shared_ptr<Shader>> Load(AssetReader& reader);
  /// One of the standard shaders.
  static std::shared_ptr<Shader> BuiltIn(std::string_view name);

  explicit Shader(ShaderSource source);
  ~Shader() override;

  /// Makes a shader that `Find` knows by its `#name` for as long as it lives.
  static std::shared_ptr<Shader> Create(ShaderSource source);

  /// A standard shader, or one that is loaded now; null otherwise.
  static std::shared_ptr<Shader> Find(std::string_view name);

  const ShaderSource& Source() const { return _source; }
  /// Whether it reads the time, and so may change what it draws from frame to frame by itself.
  bool Animates() const { return _animates; }

  /// Compiles on first use. A shader that does not compile is logged once and gives null. The programs are kept
  /// for as long as the game runs, and shared by every shader of the same text: one loaded again, as when its bundle
  /// is opened anew, draws with those that the driver has built its machine code for already.
  Program* ProgramFor(ShaderVariant variant) const;

 private:
  struct Programs;

  ShaderSource _source;
  bool _animates = false;
  Programs* _programs;
};

}  // namespace engine
