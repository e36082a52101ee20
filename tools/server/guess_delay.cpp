/*
 * Keeps a count of wrong guesses and the time of the last one for each key, from which `Wait`
 * works out the delay still left.
 */
#include "server/guess_delay.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace server {

double GuessDelay::DelayAfter(int wrongGuesses) {
  if (wrongGuesses <= kFreeGuesses) return 0;
  // The fourth wrong guess costs 5 * 2^0 = 5 seconds, the fifth 10 and the tenth 320; the eleventh
  // would cost 640 and is cut to 600.
  return std::min(kFirstDelaySeconds * std::exp2(wrongGuesses - kFreeGuesses - 1), kLongestDelaySeconds);
}

double GuessDelay::Wait(const std::string& key, engine::DateTime now) const {
  const auto found = _keys.find(key);
  if (found == _keys.end()) return 0;
  const double since = now.SecondsSince(found->second.last);
  return since >= kForgetSeconds ? 0 : std::max(0.0, DelayAfter(found->second.wrong) - since);
}

void GuessDelay::CountWrong(const std::string& key, engine::DateTime now) {
  if (_keys.size() >= kMostKeys) {
    std::erase_if(_keys, [&](const auto& entry) { return Wait(entry.first, now) == 0; });
  }
  Count& count = _keys[key];
  if (now.SecondsSince(count.last) >= kForgetSeconds) count.wrong = 0;
  ++count.wrong;
  // Keeps the former time, one step back, so that `Uncount` can restore it.
  count.before = std::exchange(count.last, now);
}

void GuessDelay::Uncount(const std::string& key) {
  const auto found = _keys.find(key);
  if (found == _keys.end()) return;
  Count& count = found->second;
  if (--count.wrong <= 0) {
    _keys.erase(found);
    return;
  }
  count.last = count.before;
}

}  // namespace server
