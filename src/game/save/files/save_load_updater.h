#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/platform/background_task.h"
#include "engine/scene/component.h"

namespace game {

class SaveLoadUpdater;

/// A piece of file work, and what follows it.
class IResultCallback {
 public:
  virtual ~IResultCallback() = default;

  /// On a thread of its own. It touches nothing but the job's fields and its file.
  virtual void Run() = 0;
  /// On the main thread, once `Run` has ended.
  virtual void Invoke(SaveLoadUpdater& queue) = 0;
  /// The program is ending, and nobody waits for the result. Answers whether the work must still be done.
  virtual bool Orphan() = 0;
};

/// Runs the save's jobs off the main thread, one at a time and in the order in which they were added.
class SaveLoadUpdater final : public engine::Component {
 public:
  /// Nothing starts before the next update.
  void Add(std::unique_ptr<IResultCallback> job);
  bool IsIdle() const { return _threadList.empty(); }

 protected:
  void Update() override { Exec(); }
  /// Finishes the writes that are still queued, so that quitting right after a save keeps it.
  void OnDestroy() override;

 private:
  void Exec();
  void CompleteHead();

  std::deque<std::unique_ptr<IResultCallback>> _threadList;
  std::optional<engine::BackgroundTask> _thread;  ///< That of the first job, while it is running.
};

}  // namespace game
