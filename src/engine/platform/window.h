#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/result.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The desktop window with its OpenGL ES 3.0 context. It shows the portrait screen letter-boxed and posts the
/// player's input to `Input`: the mouse as a finger, the wheel as a pinch and Escape as the back key.
class Window {
 public:
  /// `height` is in desktop points; 0 chooses one that suits the display.
  static Result<std::unique_ptr<Window>> Open(const std::string& title, int height = 0);

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Takes in everything that has happened since the last call.
  void Poll();
  void Swap();

  /// In real pixels.
  Int2 DrawableSize() const { return _drawableSize; }
  bool QuitRequested() const { return _quitRequested; }
  bool IsMinimised() const { return _minimised; }
  bool HasFocus() const { return _focused; }

 private:
  Window(SDL_Window* window, void* context);

  void Handle(const SDL_Event& event);
  void MeasureDrawable();
  void FollowTextInput();

  SDL_Window* _window;
  void* _context;
  Int2 _drawableSize;
  bool _quitRequested = false;
  bool _minimised = false;
  bool _focused = true;
  bool _takingText = false;
};

}  // namespace engine
