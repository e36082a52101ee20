/*
 * Declares the fields that graphics share, and registers `TapArea` as a component.
 */
#include "engine/ui/graphic.h"

namespace engine {

ENGINE_COMPONENT(TapArea);

void Graphic::Declare(Fields& fields) {
  fields("color", color);
  fields("takesTaps", takesTaps);
  fields("tapMargin", tapMargin);
}

}  // namespace engine
