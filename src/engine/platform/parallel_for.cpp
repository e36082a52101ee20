#include "engine/platform/parallel_for.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

using Work = std::function<void(std::size_t, std::size_t)>;

// How the work is shared out, all of it here.
//
// The caller and its helpers are as many as the software renderer's threads, up to eight. The work is cut into up to
// `kPiecesAThread` pieces for each of them, none shorter than the caller asks, and whoever is free takes the next
// piece, the caller first. The renderer's threads fill in what was handed to them on the same cores meanwhile, so a
// helper may wake late or be set aside in the middle of its piece: the caller then takes the pieces that it has not
// begun, and waits at most for the one under way, where it waited for a whole share of the work. Only as many helpers
// are woken as there are pieces left for them, once the lock is let go, so that none wakes to find nothing to do or the
// lock still held. Fewer threads than the renderer's leave its threads more of the cores than the drawing thread's
// pieces, and the frame took longer; a helper that spins before it sleeps takes cores from them as well.
constexpr int kMostThreads = 8;
constexpr std::size_t kPiecesAThread = 4;

constexpr int kCallShift = 32;
constexpr std::uint64_t kPieceMask = (std::uint64_t{1} << kCallShift) - 1, kCallMask = kPieceMask;

/// Threads of the machine to use, as many as the software renderer is told to use, up to `kMostThreads`.
int ThreadCount() {
  const char* stated = std::getenv("LP_NUM_THREADS");
  const int threads = stated ? std::atoi(stated) : static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(threads, 1, kMostThreads);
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
      ++_call;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
  }

  void For(std::size_t count, std::size_t smallestPiece, const Work& work) {
    smallestPiece = std::max<std::size_t>(smallestPiece, 1);
    const std::size_t most = (count + smallestPiece - 1) / smallestPiece;
    const std::size_t pieces = std::min(most, (_threads.size() + 1) * kPiecesAThread);
    const std::unique_lock alone(_caller, std::try_to_lock);
    // A forked process has none of the helpers.
    if (pieces <= 1 || !alone.owns_lock() || getpid() != _process) return count > 0 ? work(0, count) : void();

    std::size_t waking = 0;
    {
      const std::scoped_lock lock(_mutex);
      _work = &work;
      _count = count;
      _piece = (most + pieces - 1) / pieces * smallestPiece;
      _pieces = (count + _piece - 1) / _piece;
      _done = 0;
      _next = ++_call << kCallShift;
      waking = std::min(_sleeping, _pieces - 1);
    }
    for (std::size_t i = 0; i < waking; ++i) _wake.notify_one();
    WorkPieces(_call, work, count, _piece, _pieces);
    if (_done == _pieces) return;
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [&] { return _done == _pieces; });
  }

 private:
  void Help() {
    std::uint64_t seen = 0;
    for (;;) {
      std::unique_lock lock(_mutex);
      ++_sleeping;
      _wake.wait(lock, [&] { return _call != seen; });
      --_sleeping;
      if (_stopping) return;
      seen = _call;
      const Work* work = _work;
      const std::size_t count = _count, piece = _piece, pieces = _pieces;
      lock.unlock();
      WorkPieces(seen, *work, count, piece, pieces);
    }
  }

  /// Takes pieces of the call `call` while it is under way and has any left.
  void WorkPieces(std::uint64_t call, const Work& work, std::size_t count, std::size_t piece, std::size_t pieces) {
    for (std::uint64_t next = _next; next >> kCallShift == (call & kCallMask) && (next & kPieceMask) < pieces;) {
      if (!_next.compare_exchange_weak(next, next + 1)) continue;
      const std::size_t begin = (next & kPieceMask) * piece;
      next = _next;
      work(begin, std::min(begin + piece, count));
      if (++_done == pieces) {
        const std::scoped_lock lock(_mutex);
        _finished.notify_all();
      }
    }
  }

  pid_t _process;
  std::vector<std::thread> _threads;
  std::mutex _caller;  ///< Held by the call under way.
  std::mutex _mutex;   ///< Over the call's terms, and the waits for it.
  std::condition_variable _wake, _finished;
  bool _stopping = false;
  const Work* _work = nullptr;
  std::size_t _count = 0, _piece = 0, _pieces = 0, _sleeping = 0;
  std::uint64_t _call = 0;  ///< Counts the calls, so that a helper knows a new one.
  /// The call under way, in the high bits, and the pieces of it taken so far, so that a helper that comes too late
  /// for a call takes nothing of the next.
  std::atomic<std::uint64_t> _next = 0;
  std::atomic<std::size_t> _done = 0;  ///< Pieces worked of the call under way.
};

}  // namespace

void ParallelFor(std::size_t count, std::size_t smallestPiece, const Work& work) {
  static Helpers helpers;
  helpers.For(count, smallestPiece, work);
}

}  // namespace engine
