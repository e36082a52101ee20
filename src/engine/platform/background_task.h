#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

namespace engine {

/// Work on a thread of its own, whose end the main thread polls. What the work wrote may be read once `IsDone` has
/// said so. Destruction waits for the work.
class BackgroundTask {
 public:
  explicit BackgroundTask(std::function<void()> work);
  ~BackgroundTask() { Wait(); }

  bool IsDone();
  void Wait();

  /// For scripted play, where frames pass as fast as they can and one seed must give one run. In lockstep every task
  /// takes exactly one frame: `IsDone` is false in the frame that started it, and in any later frame waits for it.
  static void SetLockstep(bool on) { _lockstep = on; }
  static bool IsLockstep() { return _lockstep; }

  /// For tests of that promise: each task starts up to this late, as on a busy machine.
  static void SetLongestDelay(std::chrono::milliseconds delay) { _longestDelay = delay; }

 private:
  static inline bool _lockstep = false;
  static inline std::chrono::milliseconds _longestDelay{0};

  std::int64_t _startFrame;
  std::atomic<bool> _finished = false;
  std::thread _thread;
};

}  // namespace engine
