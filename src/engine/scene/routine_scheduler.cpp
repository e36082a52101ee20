#include "engine/scene/routine_scheduler.h"

namespace engine {

void RoutineScheduler::Start(Routine routine, const Component& host) {
  if (routine.await_ready() || routine.IsRunning()) return;
  const std::uint64_t run = ++_lastRun;
  for (auto* state = routine._state; state; state = state->ownsAwaited ? state->awaited._state : nullptr) {
    state->run = run;
  }
  _entries.push_back({routine, &host, run});
  Advance(routine);
}

void RoutineScheduler::StopAll(const Component& host) {
  for (const Entry& entry : _entries) {
    if (entry.host == &host && IsCurrent(entry)) entry.routine.Stop();
  }
}

void RoutineScheduler::ResumeAll() {
  for (size_t i = 0; i < _entries.size(); ++i) {
    const Entry& entry = _entries[i];
    if (IsCurrent(entry) && entry.routine._state->lastFrame != Time::Frame()) Advance(entry.routine);
  }
  // Freeing a frame runs its destructors, which may start routines, so the list is put in order first.
  for (const Entry& entry : _entries) {
    if (!IsCurrent(entry)) _ended.push_back(entry);
  }
  std::erase_if(_entries, [](const Entry& entry) { return !IsCurrent(entry); });
  _ended.clear();
}

// Takes the handle by value, so the frame lives while it runs, whatever it does to its other handles.
void RoutineScheduler::Advance(Routine routine) {
  Routine::promise_type& state = *routine._state;
  state.lastFrame = Time::Frame();
  while (state.run != 0 && !state.isExecuting) {
    if (const Routine awaited = state.awaited) {
      const std::uint64_t run = state.run;
      if (state.ownsAwaited && awaited._state->run == run) Advance(awaited);
      if (!awaited.IsDone() || state.run != run) return;
      state.awaited = {};
    } else if (state.wait && !state.wait->IsOver()) {
      return;
    }

    state.wait = nullptr;
    state.isExecuting = true;
    state.Frame().resume();
    state.isExecuting = false;
    if (routine.IsDone()) state.run = 0;
    if (state.wait) return;
  }
}

}  // namespace engine
