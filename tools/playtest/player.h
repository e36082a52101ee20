#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/platform/input.h"
#include "playtest/target.h"

namespace playtest {

/// A step that could not be done, or an expectation that did not hold.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays as a person does, with a finger, the keys and the eyes, while frames pass at a fixed rate, 60 a second unless
/// `SetFrameRate` says otherwise. Scripts and tests share it:
///
///     Player player;
///     player.Tap("@Window_Decide");
///     EXPECT_TRUE(player.Sees("Biscuit"));
///
/// What cannot be done throws a `Failure`.
class Player {
 public:
  /// `afterFrame` may throw, to end whatever is under way. `frame` steps the world by one frame; by default it only
  /// steps, but it may also draw, or time what it does.
  explicit Player(std::function<void()> afterFrame = {}, std::function<void()> frame = {})
      : _afterFrame(std::move(afterFrame)), _frame(std::move(frame)) {}

  /// Each frame then plays 1/`framesPerSecond` s of game time, as a window that draws that many would: the world
  /// takes the same steps whatever the rate, and the finger and the eyes act only between frames.
  void SetFrameRate(int framesPerSecond);
  int FrameRate() const { return _framesPerSecond; }
  /// From then on the player acts only on beats of that many seconds of game time, a whole number of frames at the
  /// rate set: each of its steps, a tap's, a look's or a move's, lasts a beat. Played on a beat that every rate has a
  /// frame at, a script gives the world the same touches at the same moments at any rate. A finger that moves does so
  /// in every frame of its beat. Set the rate first.
  void SetBeat(double seconds);
  /// The game time of one of its steps: a frame, or a beat.
  double StepSeconds() const;

  void Wait(double seconds);
  bool Sees(const Target& target) const;
  /// Waits until the target is in view and has faded in, or until it is gone.
  void Until(const Target& target, double seconds = 30, bool visible = true);

  // A target is given a moment to come to rest and to be uncovered, as a person would give it.
  void Tap(const Target& target) { Hold(target, kTapSeconds); }
  void Hold(const Target& target, double seconds);
  void Drag(const Target& from, const Target& to, double seconds = 0.5);
  /// There and back, `times` over, without lifting.
  void Stroke(const Target& from, const Target& to, double seconds, double times);
  void Circle(const Target& centre, float radius, double seconds, double turns);
  /// Two fingers at the middle of the screen end `scale` times as far apart as they began.
  void Pinch(float scale, double seconds = 0.5);

  // The parts of a gesture, for looking at the game while the finger is down.
  void Press(const Target& target) { PressAt(Aim(target)); }
  void Move(const Target& target, double seconds);
  void Release();

  /// Into the text field that is being edited.
  void Type(std::string_view text);
  void PressKey(engine::Key key);
  /// Holds a key of the desktop's keyboard down for that long.
  void HoldKey(engine::Key key, double seconds);
  /// Presses it, or lets it go, and lets a frame pass: a key can be held through other commands.
  void SetKey(engine::Key key, bool down);
  /// The window loses the focus, or gets it back, as when the player clicks into another program.
  void SetFocused(bool focused);
  void Back() { PressKey(engine::Key::Back); }
  /// One of the phone's volume keys.
  void PressVolume(bool up);

 private:
  static constexpr double kTapSeconds = 0.05;

  /// A frame, or every frame of a beat; `beforeFrame` is told what share of the step is done once the frame is.
  void Step(const std::function<void(float)>& beforeFrame = {});
  std::int64_t FramesIn(double seconds) const;
  engine::Vec2 Aim(const Target& target);
  engine::Vec2 Locate(const Target& target) const;
  void PressAt(engine::Vec2 point);
  /// `path` is given 0 to 1.
  /// `otherPath`, when given, moves the second finger beside the first.
  void Trace(double seconds, const std::function<engine::Vec2(float)>& path,
             const std::function<engine::Vec2(float)>& otherPath = {});

  std::function<void()> _afterFrame;
  std::function<void()> _frame;
  engine::Vec2 _finger;
  engine::Vec2 _otherFinger;
  bool _isPressing = false;
  int _framesPerSecond = 60;
  int _framesAStep = 1;
};

}  // namespace playtest
