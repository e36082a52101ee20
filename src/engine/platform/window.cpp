/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into posts to `Input`. Each
 * `Poll` first brings text input in line with what `Input` wants, then drains the queue through
 * `Handle`, and last measures the drawable, so that `Screen` has the current pixel size before
 * drawing. Pointer positions pass through a `PointMapping` built from the window's size at that
 * moment.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/format.h"
#include "engine/platform/input.h"
#include "engine/platform/media_volume.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

constexpr int kPreferredHeight = 960;
constexpr int kSmallestHeight = 320;
constexpr float kLargestShareOfDisplay = 0.92f;
constexpr int kMouseFingerId = 0;

int HeightForDisplay() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kPreferredHeight;
  // With 1040 usable points this gives 956, as 956.8 is cut; from 1044 up the preferred 960
  // stands.
  return std::min(kPreferredHeight, static_cast<int>(usable.h * kLargestShareOfDisplay));
}

/// Without a display SDL falls back to drivers that show nothing.
bool VideoIsVisible() {
  // SDL names a driver once video has started, so this must follow a successful init.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

std::optional<Key> KeyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LALT:
      return Key::Alt;
    default:
      // SDL's letter codes run on without a gap, and `Key` must keep its letters in the same
      // order: SDLK_c is 2 past SDLK_a and so becomes `Key::A` + 2.
      if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
      return std::nullopt;
  }
}

void PostKeyEvent(const SDL_KeyboardEvent& event) {
  const bool down = event.type == SDL_KEYDOWN;
  // Ctrl+V posts the clipboard and returns, so this press does not arrive as a letter too. SDL
  // allocates the text, and the caller must release it with SDL_free.
  if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
    char* pasted = SDL_GetClipboardText();
    Input::PostText(pasted);
    SDL_free(pasted);
    return;
  }
  if (event.keysym.sym == SDLK_VOLUMEUP || event.keysym.sym == SDLK_VOLUMEDOWN) {
    if (down) MediaVolume::Press(event.keysym.sym == SDLK_VOLUMEUP);
    return;
  }
  const std::optional<Key> key = KeyFor(event.keysym.sym);
  // A held key posts one press, except Backspace, whose repeats go through as further presses.
  if (key && (!event.repeat || key == Key::Backspace)) Input::PostKey(*key, down);
}

/// Converts between the window's points (origin at the top left) and screen units.
class PointMapping {
 public:
  explicit PointMapping(SDL_Window* window) {
    int width, height;
    SDL_GetWindowSize(window, &width, &height);
    _windowSize = Vec2(width, height);
    // The smaller ratio fits the whole screen in the window and leaves bars on the other axis: a
    // window of 1080 x 960 gives min(1, 0.5) = 0.5, an area 540 points wide in the middle.
    _pointsPerUnit = std::min(_windowSize.x / Screen::kWidth, _windowSize.y / Screen::kHeight);
  }

  Vec2 FromPoint(float x, float y) const {
    // Flips y, then scales about the centre. In a window of 1080 x 960 the point (270, 0) lies
    // (-270, 480) from the centre and ends as (0, 1920), the screen's upper left corner. Points on
    // the bars come out beyond the screen's edges.
    return (Vec2(x, _windowSize.y - y) - _windowSize / 2.0f) / _pointsPerUnit + Screen::Size() / 2.0f;
  }

  Vec2 FromFraction(float x, float y) const { return FromPoint(x * _windowSize.x, y * _windowSize.y); }

  Vec2 ToPoint(Vec2 position) const {
    const Vec2 point = (position - Screen::Size() / 2.0f) * _pointsPerUnit + _windowSize / 2.0f;
    return {point.x, _windowSize.y - point.y};
  }

 private:
  Vec2 _windowSize;
  float _pointsPerUnit;
};

void PostPointerEvent(const SDL_Event& event, const PointMapping& mapping) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_MIDDLE || event.button.button == SDL_BUTTON_RIGHT) {
        Input::PostPointer(mapping.FromPoint(event.button.x, event.button.y));
        Input::PostKey(event.button.button == SDL_BUTTON_MIDDLE ? Key::MouseMiddle : Key::MouseRight,
                       event.type == SDL_MOUSEBUTTONDOWN);
      }
      if (event.button.button != SDL_BUTTON_LEFT) break;
      Input::PostTouch(kMouseFingerId, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                       mapping.FromPoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (!(event.motion.state & SDL_BUTTON_LMASK)) {
        Input::PostPointer(mapping.FromPoint(event.motion.x, event.motion.y));
        break;
      }
      Input::PostTouch(kMouseFingerId, TouchPhase::Moved, mapping.FromPoint(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      Input::PostWheel(event.wheel.preciseY, mapping.FromPoint(event.wheel.mouseX, event.wheel.mouseY));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
      // Fingers count from 1, so that none shares the mouse's 0; the mask keeps the 64-bit id
      // within an int.
      const int id = kMouseFingerId + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF);
      Input::PostTouch(id, phase, mapping.FromFraction(event.tfinger.x, event.tfinger.y));
      break;
    }
  }
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const std::string& title, int height) {
  // Otherwise SDL would make mouse events of touches as well, and each touch would be posted
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");  // Probing for it prints noise.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !VideoIsVisible()) {
    return Error{"There is no display to open a window on. Start the game from a desktop, or set DISPLAY."};
  }

  // SDL reads these as it creates the window and context, so they must be set before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  if (height <= 0) height = HeightForDisplay();
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::WidthFor(height), height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  void* context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    // The message is taken before the clean-up, whose SDL calls could replace it.
    Error error{Format("Cannot open a window with OpenGL ES 3.0 ({0}). Check the graphics driver.", SDL_GetError())};
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return error;
  }
  return std::unique_ptr<Window>(new Window(window, context));
}

Window::Window(SDL_Window* window, void* context) : _window(window), _context(context) {
  SDL_SetWindowMinimumSize(_window, Screen::WidthFor(kSmallestHeight), kSmallestHeight);
  SDL_GL_SetSwapInterval(1);
  // SDL may begin with text input on; stopping it matches `_takingText`, which starts false.
  SDL_StopTextInput();
  MeasureDrawable();
}

Window::~Window() {
  // Undoes `Open` in reverse: the context was made for the window, so it goes first.
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Poll() {
  FollowTextInput();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  MeasureDrawable();
}

void Window::Swap() { SDL_GL_SwapWindow(_window); }

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      _quitRequested = true;
      break;
    case SDL_WINDOWEVENT:
      _minimised = SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _focused = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        _focused = false;
        // Releases may go to another window once focus is lost, so what is held is called off
        // here.
        Input::PostCancel();
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      PostKeyEvent(event.key);
      break;
    case SDL_TEXTINPUT:
      Input::PostText(event.text.text);
      break;
    case SDL_TEXTEDITING:
      Input::PostComposition(event.edit.text);
      break;
    default:
      PostPointerEvent(event, PointMapping(_window));
  }
}

void Window::MeasureDrawable() {
  SDL_GL_GetDrawableSize(_window, &_drawableSize.x, &_drawableSize.y);
  // Pixels can outnumber points on a dense display, so the area is fitted anew. A drawable of 1080
  // x 960 gives min(960, 1920) = 960 and a width of 540; an empty one gives 1 x 1.
  const int height = std::min(_drawableSize.y, _drawableSize.x * Screen::kHeight / Screen::kWidth);
  Screen::SetPixelSize(std::max(Screen::WidthFor(height), 1), std::max(height, 1));
}

void Window::FollowTextInput() {
  if (_takingText == Input::WantsText()) return;
  _takingText = Input::WantsText();
  if (!_takingText) return SDL_StopTextInput();

  const Vec2 caret = PointMapping(_window).ToPoint(Input::TextCaret());
  // The input method places its candidates by this rectangle, in window points from the top left,
  // so it is set before input starts.
  const SDL_Rect candidates{static_cast<int>(caret.x), static_cast<int>(caret.y), 1, 1};
  SDL_SetTextInputRect(&candidates);
  SDL_StartTextInput();
}

}  // namespace engine
