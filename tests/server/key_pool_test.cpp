/*
 * Holds a one-at-a-time pool shut with a gate inside its derive function, fills the queue behind
 * it, then opens the gate and compares the order of the work.
 */
#include "server/key_pool.h"

#include <gtest/gtest.h>

#include <future>

namespace server {
namespace {

TEST(KeyPool, OwnersGoBeforeUploadsAndNoMoreWaitThanItsBound) {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  int started = 0;
  std::vector<std::string> order;
  KeyPool pool(1, 2, [&](const std::string& password, const std::string& salt) {
    std::unique_lock lock(mutex);
    ++started;
    changed.notify_all();
    changed.wait(lock, [&] { return open; });
    order.push_back(password);
    return password + salt;
  });
  const auto run = [&](KeyPool::Lane lane, const char* name) {
    return std::async(std::launch::async, [&pool, lane, name] { return pool.Run(lane, name, "+"); });
  };

  // This one must be deriving before the others come, or the owner could go first; the wait on
  // `started` sees to that.
  auto first = run(KeyPool::Lane::Upload, "first upload");
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return started == 1; });
  }
  auto second = run(KeyPool::Lane::Upload, "second upload");
  auto owner = run(KeyPool::Lane::Owner, "owner");
  for (int tries = 0; tries < 5000 && pool.Waiting() < 2; ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(pool.Waiting(), 2);
  // With a place still free, this call would join the queue and wait for the gate that only this
  // thread opens, so the test would hang.
  if (pool.Waiting() == 2) {
    EXPECT_FALSE(pool.Run(KeyPool::Lane::Owner, "one too many", "")) << "no more may wait";
  }
  {
    const std::scoped_lock lock(mutex);
    open = true;
  }
  changed.notify_all();
  EXPECT_EQ(owner.get(), "owner+");
  second.get();
  first.get();
  EXPECT_EQ(order, (std::vector<std::string>{"first upload", "owner", "second upload"}));
}

}  // namespace
}  // namespace server
