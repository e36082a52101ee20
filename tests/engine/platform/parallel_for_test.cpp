#include "engine/platform/parallel_for.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace engine {
namespace {

// Every item is worked once, in pieces that start at the multiples asked for, whatever the count; and callers on
// several threads at once each get all of their own items done.
TEST(ParallelFor, WorksEachItemOnceInAlignedPiecesForEveryCaller) {
  constexpr std::size_t kPiece = 8;
  const auto check = [&](std::size_t count) {
    std::vector<int> worked(count, 0);
    std::vector<std::size_t> starts(count + 1, 0);
    ParallelFor(count, kPiece, [&](std::size_t begin, std::size_t end) {
      starts[begin] = end - begin;
      for (std::size_t i = begin; i < end; ++i) ++worked[i];
    });
    for (std::size_t i = 0; i < count; ++i) {
      if (worked[i] != 1) return testing::AssertionFailure() << "item " << i << " of " << count;
      if (starts[i] && (i % kPiece || (starts[i] < kPiece && i + starts[i] != count)))
        return testing::AssertionFailure() << "a piece of " << starts[i] << " at " << i << " of " << count;
    }
    return testing::AssertionSuccess();
  };
  for (const std::size_t count : {0, 1, 7, 8, 9, 63, 1000, 4099}) EXPECT_TRUE(check(count));
  // Calls straight after each other, so that a helper that wakes late for one finds the next under way.
  for (std::size_t round = 0; round < 2000; ++round) ASSERT_TRUE(check(16 + round % 97 * 8));

  std::vector<std::thread> callers;
  std::vector<testing::AssertionResult> results(4, testing::AssertionSuccess());
  for (std::size_t caller = 0; caller < results.size(); ++caller) {
    callers.emplace_back([&, caller] {
      for (int round = 0; round < 50 && results[caller]; ++round) results[caller] = check(500 + caller * 37 + round);
    });
  }
  for (std::thread& caller : callers) caller.join();
  for (const testing::AssertionResult& result : results) EXPECT_TRUE(result);
}

}  // namespace
}  // namespace engine
