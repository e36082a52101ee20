#pragma once

#include "engine/core/math.h"

namespace engine {

class RenderTexture;

/// Draws every enabled camera in its order: into its target, or onto `screen` at the resolution scale. With no camera
/// on the screen, that is black.
void DrawCameras(RenderTexture& screen);
/// The same when what is drawn over `screen` afterwards hides all of it: only the cameras with a target draw, and the
/// screen is cleared.
void DrawCamerasIntoTargets(RenderTexture& screen);

/// Shows `screen` in the middle of the window's own frame buffer, as large as fits, with black around it.
void Present(const RenderTexture& screen, Int2 windowPixels);

}  // namespace engine
