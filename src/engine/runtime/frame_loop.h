#pragma once

#include "engine/core/time.h"

namespace engine {

/// Advances the whole world by one frame, without drawing it. `elapsed` is real time in seconds.
void StepFrame(float elapsed = Time::kFrameSeconds);

/// Destroys every node, with their hooks, before the program ends.
void ShutDown();

}  // namespace engine
