#pragma once

#include "engine/core/callback.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class MultiLoader;

/// Readies the main camera of a play field for pets that come close: a near clip of a centimetre, and the collider
/// that keeps the camera out of them, which `batch` loads. A missing collider is skipped: the camera then only sees
/// into a pet that it comes too near; so is one that arrives after `owner` has gone.
void ReadyFieldCamera(MultiLoader& batch, const engine::Object& owner);
/// The same, for a play mode that waits for it: starts `batch`, and runs `ready` once it has loaded.
void ReadyFieldCamera(MultiLoader& batch, const engine::Object& owner, engine::Action ready);

}  // namespace game
