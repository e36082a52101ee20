#pragma once

#include "game/content/params/coat_params.h"
#include "game/content/params/stencils_parameter_manager.h"
#include "game/save/stream/save_data_accessor.h"

namespace game {

/// The pattern painted on a pet's coat. A new record is all zeros; `SetDefault` makes it "no pattern".
struct SStencilsParamSaveData : FixedImage<SStencilsParamSaveData> {
  int PartsIndex = 0;
  int ShapeIndex = 0;  ///< -1 for no pattern.
  int ColorIndex = 0;
  float BaseXCoord = 0;
  float BaseYCoord = 0;
  float BaseScale = 0;
  float BaseRotator = 0;
  float BaseAlpha = 0;
  float FurXCoord = 0;
  float FurYCoord = 0;
  float FurScale = 0;
  float FurRotator = 0;
  float FurAlpha = 0;
  float Color_R = 0;
  float Color_G = 0;
  float Color_B = 0;

  SStencilsParamSaveData Clone() const { return *this; }
  void SetDefault();
  CStencilsShaderParameters GetParam(EStencilsShader shader) const;

  static constexpr std::size_t kImageSize = 64;
  static void Layout(auto& self, auto& io) {
    io(self.PartsIndex, self.ShapeIndex, self.ColorIndex);
    io(self.BaseXCoord, self.BaseYCoord, self.BaseScale, self.BaseRotator, self.BaseAlpha);
    io(self.FurXCoord, self.FurYCoord, self.FurScale, self.FurRotator, self.FurAlpha);
    io(self.Color_R, self.Color_G, self.Color_B);
  }
};

}  // namespace game
