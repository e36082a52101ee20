/*
 * Queues what the window or a script posts and lets `Advance` turn it into the state that the
 * getters read until the next step. Each step retires ended fingers, clears what lasts one step
 * and moves the wheel's pinch on; then it either spreads waiting moves or applies events from the
 * front of the queue until one has to wait. A waiting event holds up all those behind it, which
 * keeps their order. Wheel turns, the mouse's position and composition bypass the queue.
 * Everything shares one `state` without a lock, so posting and advancing belong on one thread.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

namespace engine {
namespace {

// These fingers share a list with the posted ones and are found by id, so no posted touch may use
// these numbers.
constexpr int kWheelFingerIds[] = {-1, -2};
constexpr float kPinchStartRadius = 150;  // Screen units from the cursor to each finger.
constexpr float kPinchScalePerNotch = 1.12f;
constexpr float kPinchEasing = 0.35f;  // Share of the remaining spread covered in a frame.
constexpr int kPinchLingerFrames = 15;

struct Event {
  enum class Kind { Touch, Key, Text, Cancel } kind = Kind::Touch;
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Key key = Key::Back;
  bool down = false;
  std::string text{};
};

struct WheelPinch {
  Vec2 centre{0};
  float radius = 0;
  float targetRadius = 0;
  int framesLeft = 0;
};

using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

struct State {
  std::deque<Event> events;
  std::vector<Touch> touches;
  Vec2 pointer{0};
  KeySet pressed;
  KeySet held;
  std::string typed, composition;
  bool wantsText = false;
  Vec2 caret{0};
  // Notches gather here between steps; `Advance` moves them to `wheel`, where they can be read and
  // taken for one step.
  float postedWheel = 0;
  float wheel = 0;
  WheelPinch pinch;
} state;

Touch* FindTouch(int id) {
  const auto found = std::ranges::find(state.touches, id, &Touch::id);
  return found == state.touches.end() ? nullptr : &*found;
}

// Skips the wheel's fingers, which would otherwise pull the pointer away from the mouse.
const Touch* FirstFinger() {
  const auto found = std::ranges::find(state.touches, false, &Touch::fromWheel);
  return found == state.touches.end() ? nullptr : &*found;
}

/// Returns false when the event must wait for the next frame, so that every phase of a finger is seen.
bool ApplyTouch(int id, TouchPhase phase, Vec2 position, bool fromWheel) {
  Touch* touch = FindTouch(id);
  if (!touch) {
    // A move or lift of a finger that is not listed is dropped, and true lets the queue go on.
    if (phase == TouchPhase::Began) state.touches.push_back({id, position, Vec2(0), phase, fromWheel});
    return true;
  }
  // A press and a lift posted together thus take two steps: the first shows `Began`, the second
  // `Ended`.
  if (touch->phase == TouchPhase::Began || !touch->IsDown()) return false;
  const bool lifts = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
  // Several moves in one step add up: from 10 to 14 and then 17 gives a delta of 7.
  touch->delta += position - touch->position;
  touch->position = position;
  if (lifts) {
    touch->phase = phase;
  } else if (touch->delta != Vec2(0)) {
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

bool Apply(const Event& event) {
  const auto key = static_cast<size_t>(event.key);
  switch (event.kind) {
    case Event::Kind::Touch:
      return ApplyTouch(event.id, event.phase, event.position, false);
    case Event::Kind::Key:
      // One press a frame, and never beside typed text, keeps typing in order.
      if (event.down && (state.pressed.any() || !state.typed.empty())) return false;
      // A key let go in the step of its press waits for the next, so that it is held for a step at least.
      if (!event.down && state.pressed.test(key)) return false;
      if (event.down) state.pressed.set(key);
      state.held.set(key, event.down);
      return true;
    case Event::Kind::Text:
      // Backspace and "a" posted together take two steps, the key first.
      if (state.pressed.any()) return false;
      state.typed += event.text;
      state.composition.clear();
      return true;
    case Event::Kind::Cancel:
      // A finger that began in this step must be seen to begin before it is cancelled.
      if (std::ranges::count(state.touches, TouchPhase::Began, &Touch::phase) > 0) return false;
      for (Touch& touch : state.touches) touch.phase = TouchPhase::Canceled;
      state.held.reset();
      // If the pinch kept its frames, the next notch would try to move fingers that are gone
      // instead of beginning a new pinch.
      state.pinch.framesLeft = 0;
      return true;
  }
  return true;
}

bool IsMoveOfALaidFinger(const Event& event) {
  if (event.kind != Event::Kind::Touch || event.phase != TouchPhase::Moved) return false;
  const Touch* touch = FindTouch(event.id);
  return touch && touch->IsDown() && touch->phase != TouchPhase::Began;
}

/// While more steps of the frame follow, the moves at the head of the queue stay there, and each finger covers its
/// share of the way to where its last of them goes. True when the queue waits so.
bool SpreadMoves(int stepsLeft) {
  if (stepsLeft <= 1) return false;
  const auto end = std::ranges::find_if_not(state.events, IsMoveOfALaidFinger);
  if (end == state.events.begin()) return false;
  for (auto move = state.events.begin(); move != end; ++move) {
    const bool isLastOfItsFinger =
        std::none_of(std::next(move), end, [&](const Event& later) { return later.id == move->id; });
    if (!isLastOfItsFinger) continue;
    Touch& touch = *FindTouch(move->id);
    // A finger at 0 whose last move goes to 30 covers 10 with three steps left, then (30 - 10) / 2
    // = 10. In the last step the queued moves themselves are applied and put it at exactly 30.
    const Vec2 share = (move->position - touch.position) / static_cast<float>(stepsLeft);
    if (share == Vec2(0)) continue;
    touch.delta += share;
    touch.position += share;
    touch.phase = TouchPhase::Moved;
  }
  // What follows the moves, such as the finger's lift, waits with them, so that it cannot overtake
  // them.
  return true;
}

void AdvanceWheelPinch(float notches) {
  WheelPinch& pinch = state.pinch;
  // With a finger already down no pinch begins, and the notches have no effect here.
  const bool begins = notches != 0 && pinch.framesLeft == 0 && state.touches.empty();
  if (!begins && pinch.framesLeft == 0) return;

  if (begins) {
    pinch = {.centre = state.pointer, .radius = kPinchStartRadius, .targetRadius = kPinchStartRadius};
  } else {
    pinch.radius += (pinch.targetRadius - pinch.radius) * kPinchEasing;
  }
  // One notch from rest sets the target to 150 * 1.12 = 168, and the next step eases the radius to
  // 150 + 18 * 0.35 = 156.3. A negative notch draws the fingers together.
  pinch.targetRadius *= std::pow(kPinchScalePerNotch, notches);
  // Each notch restarts the count, so the fingers lift on the 15th step in a row without one.
  pinch.framesLeft = notches != 0 ? kPinchLingerFrames : pinch.framesLeft - 1;

  const TouchPhase phase = begins ? TouchPhase::Began : pinch.framesLeft == 0 ? TouchPhase::Ended : TouchPhase::Moved;
  ApplyTouch(kWheelFingerIds[0], phase, pinch.centre - Vec2(pinch.radius, 0), true);
  ApplyTouch(kWheelFingerIds[1], phase, pinch.centre + Vec2(pinch.radius, 0), true);
}

}  // namespace

std::span<const Touch> Input::Touches() { return state.touches; }

bool Input::PointerDown() { return FirstFinger() && FirstFinger()->phase == TouchPhase::Began; }
Vec2 Input::PointerPosition() { return state.pointer; }

bool Input::KeyDown(Key key) { return state.pressed.test(static_cast<size_t>(key)); }

bool Input::KeyHeld(Key key) { return state.held.test(static_cast<size_t>(key)); }

std::string_view Input::TypedText() { return state.typed; }
std::string_view Input::Composition() { return state.composition; }

void Input::StartTextInput(Vec2 caret) {
  state.wantsText = true;
  state.caret = caret;
}

void Input::StopTextInput() {
  state.wantsText = false;
  state.composition.clear();
}

bool Input::WantsText() { return state.wantsText; }
Vec2 Input::TextCaret() { return state.caret; }

float Input::Wheel() { return state.wheel; }
void Input::TakeWheel() { state.wheel = 0; }

void Input::PostTouch(int id, TouchPhase phase, Vec2 position) {
  state.events.push_back({.kind = Event::Kind::Touch, .id = id, .phase = phase, .position = position});
}

void Input::PostWheel(float notches, Vec2 position) {
  state.postedWheel += notches;
  if (!FirstFinger()) state.pointer = position;
}

void Input::PostPointer(Vec2 position) {
  if (!FirstFinger()) state.pointer = position;
}

void Input::PostKey(Key key, bool down) {
  state.events.push_back({.kind = Event::Kind::Key, .key = key, .down = down});
}

void Input::PostText(std::string text) { state.events.push_back({.kind = Event::Kind::Text, .text = std::move(text)}); }
// Replaces the composition at once, while typed text waits in the queue and clears the composition
// when it is applied.
void Input::PostComposition(std::string text) { state.composition = std::move(text); }
void Input::PostCancel() { state.events.push_back({.kind = Event::Kind::Cancel}); }

void Input::Advance(int stepsLeft) {
  // Must come before the loop below, which would set ended fingers back to `Stationary` and so
  // revive them.
  std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  state.pressed.reset();
  state.typed.clear();

  // The pinch gets the previous step's notches before the new ones replace them, which leaves a
  // scrolling view a whole step in which to call `TakeWheel`.
  AdvanceWheelPinch(state.wheel);
  state.wheel = std::exchange(state.postedWheel, 0.0f);

  if (!SpreadMoves(stepsLeft)) {
    while (!state.events.empty() && Apply(state.events.front())) state.events.pop_front();
  }
  // A finger that lifts in this step is still listed, so the pointer stays where it left the
  // screen.
  if (const Touch* finger = FirstFinger()) state.pointer = finger->position;
}

}  // namespace engine
