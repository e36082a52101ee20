#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger, or the mouse while its button is down. It is listed for the last time in the frame in which it ends.
struct Touch {
  int id = 0;
  Vec2 position{0};  ///< Screen units, origin at the lower left.
  Vec2 delta{0};     ///< Movement since the previous frame.
  TouchPhase phase = TouchPhase::Began;
  bool fromWheel = false;  ///< One of the two fingers that stand in for the mouse wheel; they press nothing.

  bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// The letters are for the developers' test scenes, which are driven from a desktop's keyboard.
enum class Key {
  Back,
  Enter,
  Backspace,
  Space,
  Left,
  Right,
  Up,
  Down,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alt,          ///< The left one.
  MouseMiddle,  ///< The mouse's middle and right buttons; its left one is a finger.
  MouseRight,
  Count
};

/// What the player does in this frame. The window or a script posts events at any time; `Advance` turns them into a
/// state that holds for one frame. A finger never begins and ends in the same frame, however quick the tap.
class Input {
 public:
  /// The fingers on the screen, oldest first.
  static std::span<const Touch> Touches();

  /// The first finger, for code that follows one pointer.
  static bool PointerDown();      ///< It began in this frame.
  static Vec2 PointerPosition();  ///< Where it is, or was last seen.

  static bool KeyDown(Key key);  ///< Pressed in this frame.
  static bool KeyHeld(Key key);  ///< Down from its press to its release, the frame of the press included.
  static bool BackPressed() { return KeyDown(Key::Back); }

  /// UTF-8 typed in this frame, and what the input method is still composing.
  static std::string_view TypedText();
  static std::string_view Composition();

  /// A text field asks for the keyboard; `caret` (screen units) is where the input method shows its candidates.
  static void StartTextInput(Vec2 caret);
  static void StopTextInput();
  static bool WantsText();
  static Vec2 TextCaret();

  /// Notches that the wheel turned in this frame, positive away from the player. They become a two-finger pinch unless
  /// something that scrolls takes them first.
  static float Wheel();
  static void TakeWheel();

  static void PostTouch(int id, TouchPhase phase, Vec2 position);
  static void PostWheel(float notches, Vec2 position);
  /// Where the mouse is while no finger is down.
  static void PostPointer(Vec2 position);
  static void PostKey(Key key, bool down);
  static void PostText(std::string text);
  static void PostComposition(std::string text);
  /// Cancels every finger, as when the window loses focus.
  static void PostCancel();

  /// Begins a step of the world. The engine calls it. `stepsLeft` counts this step and those that follow it before the
  /// next frame is drawn: a finger that moved since the last frame covers its share of the way in each of them, as it
  /// would at 60 frames a second, and is where the last move put it by the frame's last step.
  static void Advance(int stepsLeft = 1);
};

}  // namespace engine
