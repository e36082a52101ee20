#pragma once

#include "engine/core/result.h"

namespace engine {

/// Whether this thread can draw as it stands.
bool HasGraphics();

/// Makes sure that this thread can draw: the window's context serves if one is current, and otherwise a context
/// without a window is made. Call it to report a machine without OpenGL ES 3 in good time.
Result<> OpenGraphics();

/// The same for code that cannot go on without: it stops with a message.
void RequireGraphics();

/// Waits until the driver has drawn all that it was given.
void FinishDrawing();

}  // namespace engine
