/*
 * Resets a pattern record, and hands out its base placement for `Base` and its fur placement for
 * any other shader value.
 */
#include "game/save/records/stencils_param_save_data.h"

namespace game {

void SStencilsParamSaveData::SetDefault() {
  *this = {};
  ShapeIndex = ColorIndex = -1;
  BaseScale = FurScale = 0.5f;
  BaseAlpha = FurAlpha = 1.0f;
}

CStencilsShaderParameters SStencilsParamSaveData::GetParam(EStencilsShader shader) const {
  if (shader == EStencilsShader::Base) return {BaseAlpha, BaseScale, BaseRotator, BaseXCoord, BaseYCoord};
  return {FurAlpha, FurScale, FurRotator, FurXCoord, FurYCoord};
}

}  // namespace game
