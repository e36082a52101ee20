/*
 * Counts the handles to a coroutine's state, destroys its frame with the last one, and ties an
 * awaited routine to its waiter.
 */
#include "engine/scene/routine.h"

namespace engine {

Routine::Routine(promise_type& state) : _state(&state) { ++_state->handles; }

Routine::Routine(const Routine& other) : _state(other._state) {
  if (_state) ++_state->handles;
}

Routine::~Routine() {
  if (_state && --_state->handles == 0) _state->Frame().destroy();
}

bool Routine::IsRunning() const { return _state && _state->run != 0; }

bool Routine::IsDone() const { return _state && _state->Frame().done(); }

void Routine::Stop() const {
  if (!_state) return;
  _state->run = 0;
  // Only a routine that the waiter runs as its own part stops with it; one that was already
  // running goes on.
  if (_state->ownsAwaited) _state->awaited.Stop();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> waiter) const {
  promise_type& state = waiter.promise();
  state.awaited = *this;
  state.ownsAwaited = !IsRunning();
  // Taking the waiter's run number makes the awaited routine count as running under the same
  // start.
  if (state.ownsAwaited) _state->run = state.run;
}

}  // namespace engine
