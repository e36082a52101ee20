/*
 * Holds a shader and the values set for its properties, loaded from JSON or set by code. Only
 * values that were set are stored, in a list searched by name, and reading a number falls back to
 * the shader's own. Most methods dereference the shader, so it must be set before they are used.
 * `State` and `Key` derive the render state and a fingerprint from the current values.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/assets/asset_reader.h"
#include "engine/core/fingerprint.h"
#include "engine/render/render_texture.h"

namespace engine {

ENGINE_ASSET(Material);

Result<std::shared_ptr<Material>> Material::Load(AssetReader& reader) {
  const Result<Json> json = reader.ParseJson();
  if (!json) return json.Failure();
  // Starts without a shader. The fields must be read and the shader checked before the properties,
  // as `ReadProperty` looks up each name in the shader.
  auto material = std::make_shared<Material>(nullptr);
  Json properties;
  Fields fields;
  fields.Required("shader", material->_shader);
  fields("otherShaders", material->_otherShaders);
  fields("properties", properties);
  fields.Read(*json, reader);
  if (!material->_shader) return Error{"it has no shader"};

  for (const auto& [name, value] : properties.Entries()) material->ReadProperty(name, value, reader);
  return material;
}

void Material::ReadProperty(const std::string& name, const Json& json, FieldReader& reader) {
  const FieldReader::Scope scope(reader, name);
  const ShaderProperty* property = Declared(name);
  if (!property) return reader.Fail(Format("the shader {0} has no such property", _shader->Source().name));
  if (property->IsTexture()) return FieldCodec<std::shared_ptr<Texture>>::Read(FindOrAdd(name).texture, json, reader);

  // A short array changes only its leading numbers: [0.2, 0.3] over a fallback of (1, 1, 1, 1)
  // gives (0.2, 0.3, 1, 1). Anything other than an array of up to four goes to the `Vec4` codec.
  Vec4 numbers = property->fallback;
  if (json.IsArray() && std::ssize(json.Items()) <= Vec4::length()) {
    for (std::size_t i = 0; i < json.Items().size(); ++i) FieldCodec<float>::Read(numbers[i], json[i], reader);
  } else {
    FieldCodec<Vec4>::Read(numbers, json, reader);
  }
  SetVector(name, numbers);
}

std::shared_ptr<Material> Material::Standard(std::string_view shaderName) {
  return std::make_shared<Material>(Shader::BuiltIn(shaderName));
}

std::shared_ptr<Material> Material::Copy() const { return std::make_shared<Material>(*this); }

void Material::SetShader(std::shared_ptr<Shader> shader) {
  // Null is ignored, so a material that has a shader keeps one. Values set for the former shader
  // stay in the list.
  if (shader) _shader = std::move(shader);
}

bool Material::HasProperty(std::string_view name) const { return Declared(name) != nullptr; }

Vec4 Material::GetVector(std::string_view name) const {
  if (const Value* value = Find(name); value && value->numbers) return *value->numbers;
  if (const ShaderProperty* property = Declared(name)) return property->fallback;
  return Vec4(name == kColor ? 1.0f : 0.0f);
}

void Material::SetVector(std::string_view name, const Vec4& value) { FindOrAdd(name).numbers = value; }

// The reference may point into `_values`, so it must not be kept while another property is added.
const std::shared_ptr<Texture>& Material::GetTexture(std::string_view name) const {
  static const std::shared_ptr<Texture> none;
  const Value* value = Find(name);
  return value ? value->texture : none;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  FindOrAdd(name).texture = std::move(texture);
}

RenderState Material::State() const {
  RenderState state = _shader->Source().state;
  // An opaque shader with a see-through colour must blend and draw with the transparent queue.
  // `max` keeps a shader's queue that is already later.
  if (state.blend == Blend::Off && GetColor().a < 1.0f) {
    state.blend = Blend::Alpha;
    state.queue = std::max(state.queue, kTransparentQueue);
  }
  return state;
}

std::uint64_t Material::Key() const {
  Fingerprint key;
  key << _shader.get() << _values.size();
  for (const Value& value : _values) {
    // Whether numbers are set goes in separately, as unset ones are hashed as zeros and would look
    // like a value of zero.
    key << value.numbers.has_value() << value.numbers.value_or(Vec4(0.0f)) << value.texture.get();
    if (!value.texture) continue;
    key << value.texture->Edition();
    // A render texture's picture also changes by being drawn into, so its count of drawings goes
    // in besides the edition.
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(value.texture.get())) key << drawn->Drawings();
  }
  return key.Key();
}

const Material::Value* Material::Find(std::string_view name) const {
  const auto found = std::ranges::find(_values, name, &Value::name);
  return found == _values.end() ? nullptr : &*found;
}

Material::Value& Material::FindOrAdd(std::string_view name) {
  const auto found = std::ranges::find(_values, name, &Value::name);
  // A new entry has neither numbers nor a texture until the caller sets one. Adding it may move
  // the others, which ends earlier references to them.
  return found != _values.end() ? *found : _values.emplace_back(Value{std::string(name), std::nullopt, nullptr});
}

const ShaderProperty* Material::Declared(std::string_view name) const {
  const std::vector<ShaderProperty>& properties = _shader->Source().properties;
  const auto found = std::ranges::find(properties, name, &ShaderProperty::name);
  return found == properties.end() ? nullptr : &*found;
}

}  // namespace engine
