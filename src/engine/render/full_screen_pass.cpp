/*
 * Fills a render target by drawing three vertices with a material, without culling or depth.
 * `DrawFullScreen` and `Blit` ready the textures, bind the target and draw in one go. A cover is
 * split in two because its target is already bound when it is drawn: `PrepareCover` must have
 * readied the source by then.
 */
#include "engine/render/full_screen_pass.h"

#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/material_binding.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

void RunPass(const Material& material, const BindingOptions& options, Blend blend, const RenderTexture& target) {
  PrepareTextures(material, options);
  target.BindAsTarget();
  // Where the material cannot be bound, the target keeps what it held.
  if (!BindMaterial(material, {.blend = blend, .cull = Cull::Off, .depth = Depth::Off}, options)) return;
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

const std::shared_ptr<Material>& CoverMaterial() {
  static const std::shared_ptr<Material> cover = Material::Standard("Cover");
  return cover;
}

}  // namespace

void PrepareCover(const Texture& source) {
  PrepareTextures(*CoverMaterial(), {.textureUse = Texture::Use::Flat, .mainTexture = &source});
}

void CoverBound(const Texture& source, Vec2 targetSize) {
  // Target shape over source shape, so y is 1. A target of 100 x 200 and a square source give x =
  // 0.5: the share is (0.5, 1) and the offset (0.25, 0), the middle half of the source's width.
  const Vec2 ratio = (targetSize / targetSize.y) / (source.Size() / source.Size().y);
  const Vec2 share = ratio.x < 1 ? Vec2(ratio.x, 1) : Vec2(1, 1 / ratio.x);
  Material& cover = *CoverMaterial();
  cover.SetVector("_Crop", {share, (Vec2(1) - share) / 2.0f});
  const BindingOptions options{.textureUse = Texture::Use::Flat, .mainTexture = &source};
  if (!BindMaterial(cover, {.blend = Blend::Off, .cull = Cull::Off, .depth = Depth::Off}, options)) return;
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void DrawFullScreen(const Material& material, const Texture* source, const RenderTexture& target) {
  RunPass(material, {.mainTexture = source}, material.GetShader()->Source().state.blend, target);
}

void Blit(const Texture& source, const RenderTexture& target, Blend blend) {
  static const std::shared_ptr<Material> copy = Material::Standard("Copy");
  RunPass(*copy, {.textureUse = Texture::Use::Flat, .mainTexture = &source}, blend, target);
}

}  // namespace engine
