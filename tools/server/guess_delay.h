#pragma once

#include <map>
#include <string>

#include "engine/core/date_time.h"

namespace server {

/// Holds back guesses at a code once some have been wrong. After the first few, each wrong guess makes the next one
/// wait longer, up to a limit; nothing waits longer than the last wrong guess says, and the right one clears the count.
class GuessDelay {
 public:
  static constexpr int kFreeGuesses = 3;
  static constexpr double kFirstDelaySeconds = 5;
  static constexpr double kLongestDelaySeconds = 10 * 60;
  static constexpr double kForgetSeconds = 24 * 3600;  ///< After the last wrong guess.

  /// How long the next guess at `key` must wait after `wrongGuesses` of them.
  static double DelayAfter(int wrongGuesses);

  /// Seconds until a guess at `key` may be looked at: 0 when it may be now.
  double Wait(const std::string& key, engine::DateTime now) const;
  void CountWrong(const std::string& key, engine::DateTime now);
  /// Undoes a `CountWrong` for a guess that was never looked at after all.
  void Uncount(const std::string& key);
  void Clear(const std::string& key) { _keys.erase(key); }

 private:
  static constexpr size_t kMostKeys = 100'000;  ///< Beyond that, keys that hold nothing back are dropped.

  struct Count {
    int wrong = 0;
    engine::DateTime last;
    engine::DateTime before;  ///< `last` as it was before the latest count.
  };

  std::map<std::string, Count> _keys;
};

}  // namespace server
