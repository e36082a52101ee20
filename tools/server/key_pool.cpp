/*
 * Turns each hash into a task that the pool's own threads run, while the caller blocks in `Run` on
 * the task's future. `Run` puts the task in one of two queues, and `Work` takes from them. One
 * mutex guards both queues and the stop flag.
 */
#include "server/key_pool.h"

namespace server {

KeyPool::KeyPool(int threads, int waiting, Derive derive) : _waiting(waiting), _derive(std::move(derive)) {
  for (int thread = 0; thread < threads; ++thread) _threads.emplace_back([this] { Work(); });
}

KeyPool::~KeyPool() {
  {
    const std::scoped_lock lock(_mutex);
    _stopping = true;
  }
  _ready.notify_all();
  for (std::thread& thread : _threads) thread.join();
}

std::optional<std::string> KeyPool::Run(Lane lane, std::string password, std::string salt) {
  std::packaged_task<std::string()> task(
      [this, password = std::move(password), salt = std::move(salt)] { return _derive(password, salt); });
  std::future<std::string> result = task.get_future();
  {
    const std::scoped_lock lock(_mutex);
    // Both lanes share the bound, and a task that a thread has already taken no longer counts.
    if (std::ssize(_owners) + std::ssize(_uploads) >= _waiting) return std::nullopt;
    (lane == Lane::Owner ? _owners : _uploads).push_back(std::move(task));
  }
  _ready.notify_one();
  return result.get();
}

int KeyPool::Waiting() {
  const std::scoped_lock lock(_mutex);
  return static_cast<int>(_owners.size() + _uploads.size());
}

void KeyPool::Work() {
  for (;;) {
    std::packaged_task<std::string()> task;
    {
      std::unique_lock lock(_mutex);
      _ready.wait(lock, [this] { return _stopping || !_owners.empty() || !_uploads.empty(); });
      // With both queues empty the wait ends only for a stop, so tasks queued before it still run
      // and their callers get a result.
      if (_owners.empty() && _uploads.empty()) return;
      auto& lane = _owners.empty() ? _uploads : _owners;
      task = std::move(lane.front());
      lane.pop_front();
    }
    // Runs without the lock; an exception from `_derive` lands in the future and is rethrown in
    // `Run`.
    task();
  }
}

}  // namespace server
