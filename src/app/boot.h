#pragma once

#include "engine/core/result.h"

namespace app {

/// Connects the floors of the game, runs its start-up hooks and asks for the first scene.
engine::Result<> Boot();

}  // namespace app
