#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// A shader with values for its named properties; "Name.material.json" in a bundle. A property that the shader lacks
/// is kept and has no effect; one that was never set reads as the shader's default.
class Material final : public Asset {
 public:
  static constexpr std::string_view kSuffix = ".material.json";
  static Result<std::shared_ptr<Material>> Load(AssetReader& reader);

  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kMainTexture = "_MainTex";

  explicit Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {}

  /// A new material on one of the standard shaders.
  static std::shared_ptr<Material> Standard(std::string_view shaderName);

  /// An independent material with the same name, shader and values.
  std::shared_ptr<Material> Copy() const;

  const std::shared_ptr<Shader>& GetShader() const { return _shader; }

  /// Null leaves the shader as it is.
  void SetShader(std::shared_ptr<Shader> shader);

  bool HasProperty(std::string_view name) const;

  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0.0f, 0.0f, 0.0f)); }

  Vec4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, const Vec4& value);

  Color GetColor(std::string_view name = kColor) const { return GetVector(name); }
  void SetColor(std::string_view name, const Color& color) { SetVector(name, color); }
  void SetColor(const Color& color) { SetColor(kColor, color); }
  /// Leaves the colour itself as it is.
  void SetAlpha(float alpha, std::string_view name = kColor) { SetColor(name, {Vec3(GetColor(name)), alpha}); }

  const std::shared_ptr<Texture>& GetTexture(std::string_view name = kMainTexture) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

  /// The shader's state, except that an opaque material whose colour is translucent is blended.
  RenderState State() const;

  /// Of its shader, its values and what its textures hold now: it changes whenever what the material draws may.
  std::uint64_t Key() const;

 private:
  struct Value {
    std::string name;
    std::optional<Vec4> numbers;
    std::shared_ptr<Texture> texture;
  };

  void ReadProperty(const std::string& name, const Json& json, FieldReader& reader);
  const Value* Find(std::string_view name) const;
  Value& FindOrAdd(std::string_view name);
  const ShaderProperty* Declared(std::string_view name) const;

  std::shared_ptr<Shader> _shader;
  std::vector<Value> _values;
  std::vector<std::shared_ptr<Shader>> _otherShaders;  ///< Kept loaded, so that code can find them by name.
};

}  // namespace engine
