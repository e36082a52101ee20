#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/core/time.h"

namespace engine {

class Wait;

/// Work that takes frames, written as a coroutine, and a shared handle to it. Calling the coroutine runs nothing:
/// `Component::StartRoutine` does, or `co_await` in another routine. To keep the handle, store it first, since the
/// first step may already clear it:
///
///     _fade = FadeRoutine(0.3f);
///     StartRoutine(_fade);
///
/// Write routines as member functions that take their arguments by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(const Routine& other);
  Routine(Routine&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_state, other._state);
    return *this;
  }
  ~Routine();

  /// Whether the handle holds a routine, in whatever state.
  explicit operator bool() const { return _state != nullptr; }
  bool IsRunning() const;
  bool IsDone() const;

  /// Stops it and what it awaits. From inside, it runs on to its next wait. Starting it again continues it.
  void Stop() const;

  /// Awaiting one that is not running runs it as a part of the waiter; otherwise the waiter only waits for its end.
  bool await_ready() const { return !_state || IsDone(); }
  void await_suspend(std::coroutine_handle<promise_type> waiter) const;
  void await_resume() const {}

 private:
  friend class RoutineScheduler;

  explicit Routine(promise_type& state);

  promise_type* _state = nullptr;
};

struct Routine::promise_type {
  // Declared, so that the state is no aggregate: the compiler would otherwise build it from the routine's own
  // arguments, one field each, when they happen to convert (an int, a bool and a float would set `handles`, `run` and
  // `isExecuting`).
  promise_type() = default;

  Routine get_return_object() { return Routine(*this); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { std::terminate(); }

  auto Frame() { return std::coroutine_handle<promise_type>::from_promise(*this); }

  int handles = 0;
  std::uint64_t run = 0;  ///< Numbers the start that it is running under; 0 while it is not running.
  bool isExecuting = false;
  std::int64_t lastFrame = -1;
  Wait* wait = nullptr;  ///< Lies in the routine's own frame.
  Routine awaited;
  bool ownsAwaited = false;
};

/// What a routine can `co_await`. It is polled at once, then once a frame, so one that already holds costs no frame.
class Wait {
 public:
  virtual bool IsOver() = 0;

  bool await_ready() { return IsOver(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> waiter) { waiter.promise().wait = this; }
  void await_resume() const {}

 protected:
  ~Wait() = default;
};

/// A number of frames; `NextFrame` is one.
class Frames final : public Wait {
 public:
  explicit Frames(int count) : _end(Time::Frame() + count) {}
  bool IsOver() override { return Time::Frame() >= _end; }

 private:
  std::int64_t _end;
};

inline Frames NextFrame() { return Frames(1); }

/// Game time, and never less than a frame.
class Seconds final : public Wait {
 public:
  explicit Seconds(float seconds) : _end(Time::Now() + seconds) {}
  bool IsOver() override { return Time::Frame() > _startFrame && Time::Now() >= _end; }

 private:
  double _end;
  std::int64_t _startFrame = Time::Frame();
};

/// `co_await Until([&] { return _loaded; })`. The condition lives in the waiting routine, so it may capture by
/// reference.
///
/// It must capture nothing that has a destructor (capture such a thing by reference instead): the compiler that
/// builds the game destroys a lambda's captures twice when the lambda is written inside the `co_await` expression,
/// and a shared pointer or `Ref` released twice corrupts the heap.
template <class Condition>
class Until final : public Wait {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "capture by reference what has a destructor: a lambda inside co_await is destroyed twice");

 public:
  explicit Until(Condition condition) : _condition(std::move(condition)) {}
  bool IsOver() override { return static_cast<bool>(_condition()); }

 private:
  Condition _condition;
};

}  // namespace engine
