#pragma once

#include <cstddef>
#include <span>

#include "engine/core/date_time.h"

namespace playtest {

/// How far a script has come. It lies in memory that child processes share, so it outlives each run of the game,
/// even one that crashes.
class Progress {
 public:
  struct Place {
    std::size_t step = 0;
    int runs = 0;            ///< How often the game has been started.
    engine::DateTime clock;  ///< Local time at which the next run starts.
  };

  explicit Progress(std::size_t stepCount);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  Place* operator->() const { return _place; }
  /// For a loop, the rounds begun; for a monkey, the seconds played.
  double& CounterOf(std::size_t step) const { return _counters[step]; }

 private:
  Place* _place;
  std::span<double> _counters;
};

}  // namespace playtest
