#pragma once

#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class Component;

/// Resumes the routines that components have started: in the order of their starts, at most once a frame.
class RoutineScheduler {
 public:
  /// Runs the routine at once, up to its first wait.
  void Start(Routine routine, const Component& host);
  void StopAll(const Component& host);
  void ResumeAll();

 private:
  struct Entry {
    Routine routine;
    const Component* host;
    std::uint64_t run;
  };

  static bool IsCurrent(const Entry& entry) { return entry.routine._state->run == entry.run; }
  static void Advance(Routine routine);

  std::vector<Entry> _entries;
  std::vector<Entry> _ended;
  std::uint64_t _lastRun = 0;
};

}  // namespace engine
