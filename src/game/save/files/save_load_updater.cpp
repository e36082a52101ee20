/*
 * Keeps the running job at the head of the queue until its thread is done, then completes it and
 * starts the next within the same update.
 */
#include "game/save/files/save_load_updater.h"

#include "engine/core/log.h"
#include "game/save/files/save_data.h"

namespace game {

void SaveLoadUpdater::Add(std::unique_ptr<IResultCallback> job) { _threadList.push_back(std::move(job)); }

void SaveLoadUpdater::Exec() {
  if (_thread) {
    if (!_thread->IsDone()) return;
    _thread.reset();
    engine::LogInfo("SaveLoad Thread Finish @ {0}", engine::Time::Now());
    CompleteHead();
  }
  if (_threadList.empty()) return;
  engine::LogInfo("SaveLoad Thread Start @ {0}", engine::Time::Now());
  _thread.emplace([job = _threadList.front().get()] { job->Run(); });
}

void SaveLoadUpdater::CompleteHead() {
  // Taken off the queue first, so that Invoke can add jobs and IsIdle no longer counts this one.
  const std::unique_ptr<IResultCallback> job = std::move(_threadList.front());
  _threadList.pop_front();
  job->Invoke(*this);
}

void SaveLoadUpdater::OnDestroy() {
  SaveData::Terminate();
  // Noted before the reset clears it: a head that has run must not run twice, while jobs that
  // Invoke adds, such as a mirror, still have to.
  bool headHasRun = _thread.has_value();
  _thread.reset();
  for (; !_threadList.empty(); headHasRun = false) {
    IResultCallback& job = *_threadList.front();
    if (job.Orphan()) {
      if (!headHasRun) job.Run();
      CompleteHead();
    } else {
      _threadList.pop_front();
    }
  }
}

}  // namespace game
