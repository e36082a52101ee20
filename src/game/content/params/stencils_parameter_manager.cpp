/*
 * Turns the table of coat pattern placements into a map keyed by text, then answers lookups from
 * it. `LoadParameters` has to run before `GetParameters`, since both share the one static map.
 * Both build the key in the order animal, part, shader, shape, so a change to one format has to be
 * made in the other.
 */
#include "game/content/params/stencils_parameter_manager.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/content/params/game_param.h"

namespace game {

using engine::EnumName;
using engine::Format;

std::string CStencilsShaderParameters::ToString() const {
  return Format("[Alpha : ({0}) / Scale : ({1}) / Rotator : ({2}) / Coord : ({3},{4})]", m_Alpha, m_Scale, m_Rotator,
                m_TransformX, m_TransformY);
}

void CStencilsParameterManager::LoadParameters() {
  constexpr float kOpaque = 255;
  engine::LogInfo("Stencils LoadParameters");
  Params.clear();
  for (const StencilsParameterParam& row : GameParam::StencilsParameterParam().Params()) {
    const std::string key =
        Format("{0}_{1}_{2}_{3}_{4}", row.AnimalCategory, row.AnimalName, row.Parts, row.Shader, row.Shape);
    // Alpha is stored from 0 to 255 and wanted from 0 to 1: 51 becomes 0.2.
    const CStencilsShaderParameters parameters{row.Alpha / kOpaque, row.Scale, row.Rotator, row.TransformX,
                                               row.TransformY};
    if (!Params.emplace(key, parameters).second) engine::LogError("The coat pattern {0} is placed twice", key);
  }
}

const CStencilsShaderParameters* CStencilsParameterManager::GetParameters(std::string_view animalName, int32_t shape,
                                                                          int32_t part, int32_t shader) {
  // The category and name columns are already joined in `animalName`, so four pieces here match
  // the five above.
  const std::string key =
      Format("{0}_{1}_{2}_{3}", animalName, EnumName(static_cast<EStencilsParts>(part)),
             EnumName(static_cast<EStencilsShader>(shader)), EnumName(static_cast<EStencilsShape>(shape)));
  const auto found = Params.find(key);
  // The pointer leads into the map and dangles once `LoadParameters` clears it.
  if (found != Params.end()) return &found->second;
  engine::LogError("<Parameter Doesn't Exist> ID : {0}", key);
  return nullptr;
}

}  // namespace game
