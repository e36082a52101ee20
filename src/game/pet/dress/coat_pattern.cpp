/*
 * Paints a saved coat pattern on a pet in two loads, one after the other: first the pattern's
 * shape, then the fur mask that suits its opacity. Only when both have arrived does Paint hand
 * them to the body, together with the saved colour and shader parameters.
 */
#include "game/pet/dress/coat_pattern.h"

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/params/coat_params.h"
#include "game/content/params/stencils_parameter_manager.h"
#include "game/pet/body/animal_controller.h"
#include "game/save/records/stencils_param_save_data.h"

namespace game {
namespace {

using Texture = AnimalController::Texture;

constexpr float kOpaque = 255;

void Paint(AnimalController& body, const SStencilsParamSaveData& pattern, const Texture& shape, const Texture& fur) {
  // Both textures are needed, so if either is missing the coat stays as it was.
  if (!shape || !fur) return engine::LogInfo("Stencil Texture Null");
  engine::LogInfo("Stencil Texture : {0}", engine::EnumName(static_cast<EStencilsShape>(pattern.ShapeIndex)));
  body.SetStencilsShape(shape, fur);
  body.SetStencilsColor(pattern.Color_R, pattern.Color_G, pattern.Color_B, pattern.BaseAlpha);
  body.SetStencilsParameter(pattern.GetParam(EStencilsShader::Base), pattern.GetParam(EStencilsShader::Fur));
}

}  // namespace

void LoadStencilTexture(EStencilsShape shape, AssetCallback<engine::Texture> onLoaded) {
  // The enumerator's name is the asset's name, so renaming one breaks its load.
  AssetBundleLoader::LoadAssetAsync<engine::Texture>("tx_stencil", std::string(engine::EnumName(shape)), onLoaded);
}

EStencilsShape FurMaskFor(float alpha) {
  // Only exactly 255 counts as opaque: 254 already gets Fur_cut.
  return alpha == kOpaque ? EStencilsShape::Fur_default : EStencilsShape::Fur_cut;
}

void LoadStencils(engine::Ref<engine::Node> pet, const SStencilsParamSaveData& pattern) {
  AnimalController* body = pet ? pet->Get<AnimalController>().Get() : nullptr;
  const auto shape = static_cast<EStencilsShape>(pattern.ShapeIndex);
  if (body == nullptr || shape == EStencilsShape::None) return;
  const EStencilsShape fur = FurMaskFor(pattern.BaseAlpha);
  // The lambdas copy the pattern, so the caller's record may go away during the loads. Binding to
  // the body ties both callbacks to it, as they use its raw pointer.
  LoadStencilTexture(shape, body->Bind([=](Texture shapeTexture) {
    LoadStencilTexture(fur, body->Bind([=](Texture furTexture) { Paint(*body, pattern, shapeTexture, furTexture); }));
  }));
}

}  // namespace game
