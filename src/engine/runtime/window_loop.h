#pragma once

namespace engine {

class Window;

/// Steps and draws frames, sixty a second at most, until the window is closed or the game asks to quit. While the
/// window is minimised the game is paused and nothing is drawn.
void RunInWindow(Window& window);

}  // namespace engine
