#include "engine/render/full_screen_pass.h"

#include "engine/render/gl.h"
#include "engine/render/material_binding.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

void RunPass(const Material& material, const BindingOptions& options, Blend blend, const RenderTexture& target) {
  PrepareTextures(material, options);
  target.BindAsTarget();
  if (!BindMaterial(material, {.blend = blend, .cull = Cull::Off, .depth = Depth::Off}, options)) return;
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

void DrawFullScreen(const Material& material, const Texture* source, const RenderTexture& target) {
  RunPass(material, {.mainTexture = source}, material.GetShader()->Source().state.blend, target);
}

void Blit(const Texture& source, const RenderTexture& target, Blend blend) {
  static const std::shared_ptr<Material> copy = Material::Standard("Copy");
  RunPass(*copy, {.textureUse = Texture::Use::Flat, .mainTexture = &source}, blend, target);
}

}  // namespace engine
