#pragma once

#include "engine/core/time.h"

namespace engine {

class RenderTexture;

/// Advances the whole world by one frame, without drawing it. `elapsed` is real time in seconds.
void StepFrame(float elapsed = Time::kFrameSeconds);

/// The `elapsed` of the frame under way, unclamped, unlike `Time::UnscaledDelta`: what a meter of the frame rate needs.
float RealFrameSeconds();

/// Draws the world as it stands: the cameras, and the interface over them.
void DrawFrame(RenderTexture& screen);
/// The cameras' part of it. Beneath an interface that hides the whole screen, only those that draw into a texture draw.
void DrawSeenCameras(RenderTexture& screen);

/// Destroys every node, with their hooks, before the program ends.
void ShutDown();

}  // namespace engine
