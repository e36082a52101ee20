#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace server {

/// Derives the slow hashes of passwords on a few threads of its own, so that no lock is held meanwhile and no number
/// of callers can take more of the machine than those threads. The owners of stored saves go before new uploads.
class KeyPool {
 public:
  using Derive = std::function<std::string(const std::string& password, const std::string& salt)>;
  enum class Lane { Owner, Upload };

  /// `waiting` bounds the hashes that may wait for a thread.
  KeyPool(int threads, int waiting, Derive derive);
  ~KeyPool();

  /// Blocks until the hash is done. Nothing when too many wait already.
  std::optional<std::string> Run(Lane lane, std::string password, std::string salt);
  /// How many hashes wait for a thread.
  int Waiting();

 private:
  void Work();

  const int _waiting;
  const Derive _derive;
  std::mutex _mutex;
  std::condition_variable _ready;
  std::deque<std::packaged_task<std::string()>> _owners;
  std::deque<std::packaged_task<std::string()>> _uploads;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace server
