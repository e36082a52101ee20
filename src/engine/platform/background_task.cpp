/*
 * Runs work on its own thread after an optional delay; the poll that finds the task due also joins
 * the thread.
 */
#include "engine/platform/background_task.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// Its own draws, so that the game's stream never sees it.
std::chrono::milliseconds DelayUpTo(std::chrono::milliseconds longest) {
  static std::atomic<unsigned> tasks = 0;
  RandomStream draws(++tasks);
  return std::chrono::milliseconds(draws.Range(0, static_cast<int>(longest.count()) + 1));
}

}  // namespace

BackgroundTask::BackgroundTask(std::function<void()> work)
    : _startFrame(Time::Frame()), _thread([this, work = std::move(work), delay = DelayUpTo(_longestDelay)] {
        std::this_thread::sleep_for(delay);
        work();
        _finished = true;
      }) {}

bool BackgroundTask::IsDone() {
  // An earlier call has already joined the thread.
  if (!_thread.joinable()) return true;
  const bool due = _lockstep ? Time::Frame() > _startFrame : _finished.load();
  // Joining makes the work's writes visible to the caller; in lockstep this can block until the
  // work ends.
  if (due) Wait();
  return due;
}

void BackgroundTask::Wait() {
  if (_thread.joinable()) _thread.join();
}

}  // namespace engine
