/*
 * Turns gestures, keys and looks into input posted to the engine, and plays frames between them.
 * Time passes only through Step, whose callback may throw, so a gesture can end halfway. A touch
 * gesture aims or locates, puts the finger down with PressAt, moves it with Trace and lifts it
 * with Release. They share _finger, the last place posted, from which the next move starts and at
 * which the finger is lifted.
 */
#include "playtest/player.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/platform/application.h"
#include "engine/platform/media_volume.h"
#include "engine/platform/screen.h"
#include "engine/runtime/frame_loop.h"
#include "playtest/screen_reader.h"

namespace playtest {
namespace {

using engine::Format;
using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

constexpr int kFirstFinger = 0;
constexpr int kSecondFinger = 1;
constexpr double kPatienceSeconds = 1;
/// What a notice that comes by itself over a control that the finger is reaching for may add: the walk's find shows
/// for two seconds, with its fades.
constexpr double kPassingNoticeSeconds = 3;
constexpr double kLongestFadeSeconds = 0.4;
constexpr int kRestingFrames = 3;
constexpr float kRestingDistance = 0.5f;  // Screen units a frame.
constexpr float kPinchRadius = 150;
constexpr int kFramesBetweenLooks = 3;

}  // namespace

std::int64_t Player::FramesIn(double seconds) const { return std::llround(seconds / StepSeconds()); }

double Player::StepSeconds() const { return static_cast<double>(_framesAStep) / static_cast<double>(_framesPerSecond); }

void Player::SetFrameRate(int framesPerSecond) {
  if (framesPerSecond < 1) throw Failure("a frame rate is a whole number of frames a second, 1 or more");
  _framesPerSecond = framesPerSecond;
  // A new rate drops the beat, whose count of frames held only for the old rate.
  _framesAStep = 1;
}

void Player::SetBeat(double seconds) {
  const double frames = seconds * _framesPerSecond;
  // Written as a negation so that NaN fails too. At 60 frames a second 0.05 s is 3 frames; at 25
  // it would be 1.25 and is refused.
  if (!(frames >= 1) || std::abs(frames - std::round(frames)) > 1e-6) {
    throw Failure(Format("a beat of {0} s is no whole number of frames at {1} a second", seconds, _framesPerSecond));
  }
  _framesAStep = static_cast<int>(std::llround(frames));
}

void Player::Step(const std::function<void(float)>& beforeFrame) {
  // A frame's share of its step is that of the world's steps that it takes: at 25 frames a second they take two or
  // three steps by turns, and a finger must move as far in each step as at 60.
  const float frameSeconds = 1.0f / static_cast<float>(_framesPerSecond);
  const std::int64_t start = engine::Time::Frame();
  const auto steps = static_cast<float>(std::llround(StepSeconds() / engine::Time::kFrameSeconds));
  for (int frame = 1; frame <= _framesAStep; ++frame) {
    // Counts the world's steps done once this frame is over. A frame function given by the caller
    // counts as one; otherwise the engine says how many are due, which is asked before the frame
    // is played.
    const std::int64_t done = engine::Time::Frame() - start + (_frame ? 1 : engine::StepsDue(frameSeconds));
    // The last frame gets exactly 1, so that a finger ends where its path does, whatever the
    // rounding.
    if (beforeFrame) beforeFrame(frame == _framesAStep ? 1.0f : std::min(static_cast<float>(done) / steps, 1.0f));
    if (_frame) {
      _frame();
    } else {
      engine::PlayFrame(frameSeconds);
    }
  }
  if (_afterFrame) _afterFrame();
}

void Player::Wait(double seconds) {
  for (std::int64_t frame = FramesIn(seconds); frame > 0; --frame) Step();
}

bool Player::Sees(const Target& target) const { return !Find(target).empty(); }

void Player::Until(const Target& target, double seconds, bool visible) {
  // Looks before it checks the time, so a target that is already as wanted passes this loop
  // without a step, even with 0 seconds.
  for (std::int64_t frame = 0; Sees(target) != visible; frame += kFramesBetweenLooks) {
    if (frame >= FramesIn(seconds)) {
      throw Failure(
          Format("{0} is {1} on the screen after {2} s", target.Describe(), visible ? "not" : "still", seconds));
    }
    for (int i = 0; i < kFramesBetweenLooks; ++i) Step();
  }
  // A target that is still fading in gets up to 0.4 s more; after that the wait ends without a
  // failure.
  for (std::int64_t frame = 0; visible && frame < FramesIn(kLongestFadeSeconds); ++frame, Step()) {
    const std::vector<Sighting> sightings = Find(target);
    if (sightings.empty() || !sightings.front().isFading) return;
  }
}

// Steps until the target has been reachable, enabled, unfaded and nearly still in three looks
// running. When patience runs out first, a reachable target is taken as it is, and only a missing
// or covered one fails. A bare point is taken at once.
Vec2 Player::Aim(const Target& target) {
  if (target.kind == Target::Kind::Point) return Locate(target);
  Vec2 point;
  int resting = 0;
  bool wasReachable = false;
  // Counted from the first look, so a notice that covers the target stretches the whole wait to 4
  // s rather than adding 4 s: at 60 frames a second the limit goes from 60 steps to 240.
  std::int64_t patience = FramesIn(kPatienceSeconds);
  for (std::int64_t frame = 0;; ++frame, Step()) {
    const std::vector<Sighting> sightings = Find(target);
    const bool isReachable = !sightings.empty() && sightings.front().isReachable;
    // A person whose finger was on its way waits for the notice that came over the target to go.
    if (wasReachable && !isReachable) patience = FramesIn(kPatienceSeconds + kPassingNoticeSeconds);
    wasReachable = isReachable;
    const bool rests = isReachable && !sightings.front().isFading && !sightings.front().isDisabled &&
                       glm::distance(point, sightings.front().point) < kRestingDistance;
    resting = rests ? resting + 1 : 0;
    if (isReachable) point = sightings.front().point;
    if (resting < kRestingFrames && frame < patience) continue;
    if (isReachable) return point;
    throw Failure(Format("{0} is {1}", target.Describe(), sightings.empty() ? "not on the screen" : "covered"));
  }
}

Vec2 Player::Locate(const Target& target) const {
  const std::vector<Sighting> sightings = Find(target);
  if (sightings.empty()) throw Failure(Format("{0} is not on the screen", target.Describe()));
  return sightings.front().point;
}

void Player::PressAt(Vec2 point) {
  // A first finger that is still down is lifted where it is before it lands elsewhere.
  if (_isPressing) Release();
  _finger = point;
  _isPressing = true;
  Input::PostTouch(kFirstFinger, TouchPhase::Began, _finger);
  Step();
}

void Player::Trace(double seconds, const std::function<Vec2(float)>& path,
                   const std::function<Vec2(float)>& otherPath) {
  if (!_isPressing) throw Failure("no finger is down");
  // On beats, the fingers go straight from where each beat finds them to where the path has them at its end, as the
  // frames of any rate then share out their moves alike.
  const std::int64_t frames = std::max<std::int64_t>(FramesIn(seconds), 1);
  // At least one step is made, so even a move of 0 s reaches path(1).
  for (std::int64_t frame = 1; frame <= frames; ++frame) {
    const float t = static_cast<float>(frame) / static_cast<float>(frames);
    const Vec2 from = _finger, to = path(t);
    const Vec2 otherFrom = _otherFinger, otherTo = otherPath ? otherPath(t) : _otherFinger;
    Step([&](float share) {
      _finger = share < 1 ? engine::Lerp(from, to, share) : to;
      Input::PostTouch(kFirstFinger, TouchPhase::Moved, _finger);
      if (!otherPath) return;
      _otherFinger = share < 1 ? engine::Lerp(otherFrom, otherTo, share) : otherTo;
      Input::PostTouch(kSecondFinger, TouchPhase::Moved, _otherFinger);
    });
  }
}

void Player::Release() {
  _isPressing = false;
  Input::PostTouch(kFirstFinger, TouchPhase::Ended, _finger);
  Step();
  Step();
}

void Player::Hold(const Target& target, double seconds) {
  Press(target);
  Wait(seconds);
  Release();
}

void Player::Move(const Target& target, double seconds) {
  Trace(seconds, [from = _finger, to = Locate(target)](float t) { return engine::Lerp(from, to, t); });
}

void Player::Drag(const Target& from, const Target& to, double seconds) {
  Press(from);
  Move(to, seconds);
  Release();
}

void Player::Stroke(const Target& from, const Target& to, double seconds, double times) {
  Press(from);
  Trace(seconds, [times, start = _finger, end = Locate(to)](float t) {
    // A cosine wave gives the share of the way: with times at 1 it is 0 at t = 0, 1 at t = 0.5 and
    // 0 again at t = 1. With times at 1.5 the finger ends at the far target.
    return engine::Lerp(start, end, (1 - std::cos(2 * engine::kPi * static_cast<float>(times) * t)) / 2);
  });
  Release();
}

void Player::Circle(const Target& centre, float radius, double seconds, double turns) {
  // The target is looked for once, before the finger lands, so the circle keeps its middle if the
  // target then moves.
  const auto around = [radius, turns, middle = Aim(centre)](float t) {
    const float angle = 2 * engine::kPi * static_cast<float>(turns) * t;
    return middle + radius * Vec2(std::sin(angle), std::cos(angle));
  };
  PressAt(around(0));
  Trace(seconds, around);
  Release();
}

void Player::Pinch(float scale, double seconds) {
  const Vec2 middle = engine::Screen::Size() / 2.0f;
  const auto reach = [&](float t) { return Vec2(kPinchRadius * engine::Lerp(1.0f, scale, t), 0); };
  PressAt(middle - reach(0));
  _otherFinger = middle + reach(0);
  Input::PostTouch(kSecondFinger, TouchPhase::Began, _otherFinger);
  Step();
  Trace(
      seconds, [&](float t) { return middle - reach(t); }, [&](float t) { return middle + reach(t); });
  Input::PostTouch(kSecondFinger, TouchPhase::Canceled, middle + reach(1));
  Input::PostTouch(kFirstFinger, TouchPhase::Canceled, _finger);
  Release();
}

void Player::Type(std::string_view text) {
  // A field may take a moment to open after a tap, so it is given up to 1 s.
  for (std::int64_t frame = 0; !Input::WantsText(); ++frame, Step()) {
    if (frame == FramesIn(kPatienceSeconds)) throw Failure("no text field is being edited; tap one first");
  }
  Input::PostText(std::string(text));
  Step();
  Step();
}

void Player::PressKey(engine::Key key) {
  Input::PostKey(key, true);
  Step();
  Input::PostKey(key, false);
  Step();
}

void Player::HoldKey(engine::Key key, double seconds) {
  Input::PostKey(key, true);
  const std::int64_t frames = std::max<std::int64_t>(FramesIn(seconds), 1);
  for (std::int64_t frame = 0; frame < frames; ++frame) Step();
  Input::PostKey(key, false);
  Step();
}

void Player::SetKey(engine::Key key, bool down) {
  Input::PostKey(key, down);
  Step();
}

void Player::SetFocused(bool focused) {
  if (!focused) Input::PostCancel();
  engine::Application::SetFocused(focused);
  Step();
}

void Player::PressVolume(bool up) {
  engine::MediaVolume::Press(up);
  Step();
  Step();
}

}  // namespace playtest
