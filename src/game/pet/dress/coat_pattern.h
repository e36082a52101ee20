#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace engine {
class Node;
class Texture;
}  // namespace engine

namespace game {

struct SStencilsParamSaveData;
enum class EStencilsShape : int32_t;

/// A shape or a fur mask, or null when it is missing. Calls back in a later frame.
void LoadStencilTexture(EStencilsShape shape, engine::Callback<void(std::shared_ptr<engine::Texture>)> onLoaded);
/// The fur mask that goes with a pattern of that opacity.
EStencilsShape FurMaskFor(float alpha);

/// Paints a saved pattern on a pet once its textures have loaded. Nobody needs to wait for it: a pet without a
/// pattern, or one that is gone by then, is left alone.
void LoadStencils(engine::Ref<engine::Node> pet, const SStencilsParamSaveData& pattern);

}  // namespace game
