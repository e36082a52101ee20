/*
 * Turns a material and the options of one draw into driver state: a shader variant is chosen by
 * which switches and textures are set, its program goes into use, and blending, culling, depth,
 * numbers and texture units follow. Preparing and binding look a texture up through the same
 * helper, so what was made ready early is what gets bound. Binding also asks its textures to
 * prepare themselves, so passes that were not run beforehand would run in the middle of a draw.
 */
#include "engine/render/material_binding.h"

#include "engine/render/gl.h"

namespace engine {
namespace {

// Null stands for a property that holds numbers as well as for a texture that is not set. The
// pointer is borrowed from the material or the options.
const Texture* TextureOf(const Material& material, const ShaderProperty& property, const BindingOptions& options) {
  if (!property.IsTexture()) return nullptr;
  if (options.mainTexture && property.name == Material::kMainTexture) return options.mainTexture;
  return material.GetTexture(property.name).get();
}

const Texture& PlainTexture(const Vec4& fallback) {
  static const Texture white(Image(1, 1, {255, 255, 255, 255})), black(Image(1, 1, {0, 0, 0, 255})), clear(Image(1, 1));
  if (fallback.a == 0.0f) return clear;
  return fallback.r == 0.0f ? black : white;
}

/// Alpha builds up as coverage, which leaves the target premultiplied.
void ApplyBlend(Blend blend) {
  SetCapability(GL_BLEND, blend != Blend::Off);
  switch (blend) {
    case Blend::Off:
      break;
    case Blend::Alpha:
      // Alpha has its own source factor of one: coverage of 0.5 over an empty target leaves 0.5,
      // where the colour's factor would leave 0.25.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case Blend::Add:
      // The last two factors keep the target's alpha as it was, since added light covers nothing.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case Blend::Multiply:
      glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
      break;
    case Blend::Premultiplied:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
}

void ApplyState(const RenderState& state) {
  ApplyBlend(state.blend);
  SetCapability(GL_CULL_FACE, state.cull != Cull::Off);
  glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
  SetCapability(GL_DEPTH_TEST, state.depth != Depth::Off);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.depth == Depth::Write);
}

void SetNumbers(GLint location, int components, const Vec4& value) {
  switch (components) {
    case 1:
      return glUniform1fv(location, 1, &value.x);
    case 2:
      return glUniform2fv(location, 1, &value.x);
    case 3:
      return glUniform3fv(location, 1, &value.x);
    default:
      return glUniform4fv(location, 1, &value.x);
  }
}

ShaderVariant VariantOf(const Material& material, const BindingOptions& options) {
  const std::vector<ShaderProperty>& properties = material.GetShader()->Source().properties;
  ShaderVariant variant{.skinned = options.skinned};
  for (std::size_t place = 0; place < properties.size(); ++place) {
    const ShaderProperty& property = properties[place];
    const bool set = property.isSwitch ? material.GetVector(property.name).x != 0.0f
                                       : TextureOf(material, property, options) != nullptr;
    // The bit is the property's place in the shader's list, so places 0 and 2 give a mask of 5.
    // The mask has 64 bits, which bounds the places it can tell apart.
    if (set) variant.propertiesSet |= std::uint64_t{1} << place;
  }
  return variant;
}

}  // namespace

void PrepareTextures(const Material& material, const BindingOptions& options) {
  for (const ShaderProperty& property : material.GetShader()->Source().properties) {
    if (const Texture* texture = TextureOf(material, property, options)) texture->Prepare(options.textureUse);
  }
}

void PrepareAhead(const Material& material, const BindingOptions& options, std::int64_t& pixels) {
  material.GetShader()->ProgramFor(VariantOf(material, options));
  for (const ShaderProperty& property : material.GetShader()->Source().properties) {
    const Texture* texture = TextureOf(material, property, options);
    // The budget is checked before a texture and not against its size, so the last one may
    // overdraw it: with 100000 pixels left, a 512 by 512 texture is still prepared and leaves
    // -162144. The program is made even with no budget at all.
    if (pixels <= 0) return;
    if (!texture || texture->IsPrepared(options.textureUse)) continue;
    texture->Prepare(options.textureUse);
    pixels -= std::int64_t{texture->Width()} * texture->Height();
  }
}

Program* BindMaterial(const Material& material, const RenderState& state, const BindingOptions& options) {
  const std::vector<ShaderProperty>& properties = material.GetShader()->Source().properties;
  Program* program = material.GetShader()->ProgramFor(VariantOf(material, options));
  // Leaves before any state is touched, so the previous program and state stay in force.
  if (!program) return nullptr;
  program->Use();
  ApplyState(state);

  int unit = 0;
  for (std::size_t place = 0; place < properties.size(); ++place) {
    const ShaderProperty& property = properties[place];
    const GLint location = program->PropertyLocation(place);
    // The linked program does not use this property, so it costs neither a uniform call nor a
    // texture unit.
    if (location < 0) continue;
    if (!property.IsTexture()) {
      SetNumbers(location, property.components, material.GetVector(property.name));
      continue;
    }
    const Texture* texture = TextureOf(material, property, options);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, (texture ? *texture : PlainTexture(property.fallback)).Prepare(options.textureUse));
    glUniform1i(location, unit++);
  }
  return program;
}

}  // namespace engine
