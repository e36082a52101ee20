#pragma once

#include <map>
#include <string>

#include "engine/core/date_time.h"

namespace server {

/// Lets each key do something `burst` times at once, and once more for every `refillSeconds` after that.
class RateLimit {
 public:
  RateLimit(int burst, double refillSeconds) : _burst(burst), _refillSeconds(refillSeconds) {}

  /// Seconds until `key` may do it again: 0 when it may now.
  double Wait(const std::string& key, engine::DateTime now) const;
  /// Counts one time, whether or not `Wait` allowed it.
  void Take(const std::string& key, engine::DateTime now);
  /// Undoes a `Take` of something that did not happen after all.
  void GiveBack(const std::string& key);

  int Burst() const { return _burst; }
  double RefillSeconds() const { return _refillSeconds; }

 private:
  static constexpr size_t kMostKeys = 100'000;  ///< Beyond that, keys that could do it again are dropped.

  struct Bucket {
    double left = 0;
    engine::DateTime at;
  };
  double LeftAt(const Bucket& bucket, engine::DateTime now) const;

  int _burst;
  double _refillSeconds;
  std::map<std::string, Bucket> _buckets;
};

}  // namespace server
