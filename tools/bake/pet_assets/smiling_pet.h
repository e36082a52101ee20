#pragma once

#include "bake/pet/breed.h"
#include "bake/pipeline/content.h"
#include "engine/scene/node.h"

namespace bake {

/// Stages the whole pet in its coat of that shade, smiling, with its head on one side, as the kennel shows it.
engine::Node& StageSmilingPet(const Content& content, const Breed& breed, int shade);

}  // namespace bake
