#pragma once

#include "bake/clothes/cut.h"
#include "bake/pet/body.h"
#include "engine/assets/model_data.h"

namespace bake {

/// A garment on the breed's skeleton, for the shader "Animal/Cloth". It takes its skin weights from the body under
/// it, so that the two move as one. `backPart` is sewn on at the back's mount, and may be empty.
engine::ModelData TailorGarment(const Body& body, const Cut& cut, const engine::MeshData& backPart);

}  // namespace bake
