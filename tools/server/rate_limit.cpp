/*
 * Keeps a bucket of permits for each key, refilled by the time elapsed whenever it is looked at.
 */
#include "server/rate_limit.h"

#include <algorithm>

namespace server {

double RateLimit::LeftAt(const Bucket& bucket, engine::DateTime now) const {
  // With a refill of 60 seconds, 2 left become 3.5 after 90 seconds, if the burst allows it. A
  // clock set back adds nothing.
  return std::min<double>(_burst, bucket.left + std::max(0.0, now.SecondsSince(bucket.at)) / _refillSeconds);
}

double RateLimit::Wait(const std::string& key, engine::DateTime now) const {
  const auto found = _buckets.find(key);
  if (found == _buckets.end()) return 0;
  const double left = LeftAt(found->second, now);
  return left >= 1 ? 0 : (1 - left) * _refillSeconds;
}

void RateLimit::Take(const std::string& key, engine::DateTime now) {
  if (_buckets.size() >= kMostKeys) {
    // A full bucket acts just like a missing one, so dropping it loses nothing.
    std::erase_if(_buckets, [&](const auto& entry) { return LeftAt(entry.second, now) >= _burst; });
  }
  const auto [found, added] = _buckets.try_emplace(key, Bucket{static_cast<double>(_burst), now});
  Bucket& bucket = found->second;
  // May fall below 0, which lengthens the wait: at -1, two refills must pass.
  bucket.left = LeftAt(bucket, now) - 1;
  bucket.at = now;
}

void RateLimit::GiveBack(const std::string& key) {
  const auto found = _buckets.find(key);
  if (found != _buckets.end()) found->second.left = std::min<double>(_burst, found->second.left + 1);
}

}  // namespace server
