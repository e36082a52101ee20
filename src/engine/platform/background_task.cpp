#include "engine/platform/background_task.h"

#include "engine/core/time.h"

namespace engine {

BackgroundTask::BackgroundTask(std::function<void()> work)
    : _startFrame(Time::Frame()), _thread([this, work = std::move(work)] {
        work();
        _finished = true;
      }) {}

bool BackgroundTask::IsDone() {
  if (!_thread.joinable()) return true;
  const bool due = _lockstep ? Time::Frame() > _startFrame : _finished.load();
  if (due) Wait();
  return due;
}

void BackgroundTask::Wait() {
  if (_thread.joinable()) _thread.join();
}

}  // namespace engine
