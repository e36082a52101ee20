/*
 * Binds the rows for painted coat patterns and for the outdoor tint.
 */
#include "game/content/params/coat_params.h"

#include "engine/core/fields.h"

namespace game {

ENGINE_DATA_ASSET(StencilsParameterParamSO);
ENGINE_DATA_ASSET(StencilsShapeDataParamSO);
ENGINE_DATA_ASSET(DogAlbedoColorParamSO);

void StencilsParameterParam::Declare(engine::Fields& f) {
  f("AnimalCategory", AnimalCategory);
  f("AnimalName", AnimalName);
  // Part, layer and shape are held as text, so these must match the enumerators' names.
  f("Parts", Parts);
  f("Shader", Shader);
  f("Shape", Shape);
  f("Alpha", Alpha);
  f("Scale", Scale);
  f("Rotator", Rotator);
  f("TransformX", TransformX);
  f("TransformY", TransformY);
}

void StencilsShapeDataParam::Declare(engine::Fields& f) {
  f("Id", Id);
  f("Shape", Shape);
  f("ItemId", ItemId);
}

void DogAlbedoColorParam::Declare(engine::Fields& f) {
  f("type", type);
  // Both ends belong to the range: 3 and 5 cover the colours 3, 4 and 5.
  f("id_under", id_under);
  f("id_upper", id_upper);
  f("color", color);
}

}  // namespace game
