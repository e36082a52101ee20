#pragma once

#include "bake/pet/sculpt.h"
#include "engine/core/json.h"

namespace bake {

/// The template that the game instantiates for a breed: its model, the nodes that carry accessories, and its
/// components.
engine::Json PetTemplate(const Sculpt& sculpt);

}  // namespace bake
