#pragma once

#include <map>
#include <string>

#include "engine/core/date_time.h"

namespace server {

/// Counts wrong guesses by some key, and says when a key has had too many for the time being.
class GuessThrottle {
 public:
  static constexpr int kGuessesPerWindow = 10;
  static constexpr double kWindowSeconds = 10 * 60;

  bool IsBlocked(const std::string& key, engine::DateTime now) {
    std::erase_if(_windows,
                  [now](const auto& entry) { return now.SecondsSince(entry.second.start) >= kWindowSeconds; });
    const auto found = _windows.find(key);
    return found != _windows.end() && found->second.guesses >= kGuessesPerWindow;
  }

  void CountWrongGuess(const std::string& key, engine::DateTime now) {
    ++_windows.try_emplace(key, Window{now}).first->second.guesses;
  }

 private:
  struct Window {
    engine::DateTime start;
    int guesses = 0;
  };

  std::map<std::string, Window> _windows;
};

}  // namespace server
