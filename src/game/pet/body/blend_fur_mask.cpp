/*
 * Binds each mask to a numbered input of one shader pass and computes a single texture from them.
 */
#include "game/pet/body/blend_fur_mask.h"

#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace game {

std::shared_ptr<engine::Texture> BlendFurMask::CreateBlendedFurMask(
    std::span<const std::shared_ptr<engine::Texture>> masks, const std::shared_ptr<engine::Shader>& shader) {
  // This also guarantees a first element for the size below; that mask must not be null.
  if (masks.size() < 2) return nullptr;
  engine::Material pass(shader);
  for (std::size_t i = 0; i < masks.size(); ++i) pass.SetTexture(engine::Format("tex{0}", i), masks[i]);
  const auto blended = std::make_shared<engine::RenderTexture>(masks.front()->Width(), masks.front()->Height());
  blended->Compute(pass);
  return blended;
}

}  // namespace game
