#include "engine/platform/parallel_for.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

using Work = std::function<void(std::size_t, std::size_t)>;

/// Threads of the machine to use, as many as the software renderer is told to use, up to eight.
int ThreadCount() {
  constexpr int kMost = 8;
  const char* stated = std::getenv("LP_NUM_THREADS");
  const int threads = stated ? std::atoi(stated) : static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(threads, 1, kMost);
}

class Helpers {
 public:
  Helpers() : _process(getpid()) {
    for (int i = 1; i < ThreadCount(); ++i) _threads.emplace_back([this] { Help(); });
  }

  ~Helpers() {
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
  }

  void For(std::size_t count, std::size_t smallestPiece, const Work& work) {
    smallestPiece = std::max<std::size_t>(smallestPiece, 1);
    const std::size_t most = (count + smallestPiece - 1) / smallestPiece;
    const std::size_t pieces = std::min(most, _threads.size() + 1);
    const std::unique_lock alone(_caller, std::try_to_lock);
    // A forked process has none of the helpers.
    if (pieces <= 1 || !alone.owns_lock() || getpid() != _process) return count > 0 ? work(0, count) : void();

    std::unique_lock lock(_mutex);
    _work = &work;
    _count = count;
    _piece = (most + pieces - 1) / pieces * smallestPiece;
    _pieces = (count + _piece - 1) / _piece;
    _next = _done = 0;
    _wake.notify_all();
    WorkPieces(lock);
    _finished.wait(lock, [&] { return _done == _pieces; });
    _pieces = _next = 0;
    _work = nullptr;
  }

 private:
  void Help() {
    std::unique_lock lock(_mutex);
    for (;;) {
      _wake.wait(lock, [&] { return _stopping || _next < _pieces; });
      if (_stopping) return;
      WorkPieces(lock);
    }
  }

  /// Takes pieces while there are any; the lock is held between them.
  void WorkPieces(std::unique_lock<std::mutex>& lock) {
    while (_next < _pieces) {
      const std::size_t begin = _next++ * _piece;
      const Work& work = *_work;
      lock.unlock();
      work(begin, std::min(begin + _piece, _count));
      lock.lock();
      if (++_done == _pieces) _finished.notify_all();
    }
  }

  pid_t _process;
  std::vector<std::thread> _threads;
  std::mutex _caller;  ///< Held by the call under way.
  std::mutex _mutex;
  std::condition_variable _wake, _finished;
  bool _stopping = false;
  const Work* _work = nullptr;
  std::size_t _count = 0, _piece = 0, _pieces = 0, _next = 0, _done = 0;
};

}  // namespace

void ParallelFor(std::size_t count, std::size_t smallestPiece, const Work& work) {
  static Helpers helpers;
  helpers.For(count, smallestPiece, work);
}

}  // namespace engine
