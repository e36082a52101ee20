#pragma once

#include "engine/core/ref.h"

namespace engine {
class Node;
}

namespace game {

struct SStencilsParamSaveData;

/// Paints a saved pattern on a pet once its textures have loaded. Nobody needs to wait for it: a pet without a
/// pattern, or one that is gone by then, is left alone.
void LoadStencils(engine::Ref<engine::Node> pet, const SStencilsParamSaveData& pattern);

}  // namespace game
