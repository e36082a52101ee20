#include "engine/platform/background_task.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/core/time.h"

namespace engine {
namespace {

/// What the work wrote is whole once `IsDone` has said so, and a task that is let go waits for its work: both on a
/// busy machine, where each task starts late, and in lockstep, where each takes exactly one frame.
TEST(BackgroundTask, WhatTheWorkWroteIsWholeOnceDoneAndDestructionWaitsForIt) {
  constexpr int kTasks = 16, kItems = 2000;
  const bool wasLockstep = BackgroundTask::IsLockstep();
  for (const bool lockstep : {false, true}) {
    BackgroundTask::SetLockstep(lockstep);
    BackgroundTask::SetLongestDelay(std::chrono::milliseconds(5));
    std::vector<std::vector<int>> written(kTasks);
    std::vector<std::unique_ptr<BackgroundTask>> tasks;
    for (int task = 0; task < kTasks; ++task) {
      tasks.push_back(std::make_unique<BackgroundTask>([&written, task] {
        for (int item = 0; item < kItems; ++item) written[task].push_back(task + item);
      }));
    }
    if (lockstep) {
      for (auto& task : tasks) EXPECT_FALSE(task->IsDone()) << "the frame that started it";
      Time::BeginFrame(Time::kFrameSeconds);
    }
    for (int task = 0; task < kTasks; ++task) {
      while (!tasks[task]->IsDone()) std::this_thread::yield();
      ASSERT_EQ(written[task].size(), static_cast<std::size_t>(kItems));
      EXPECT_EQ(written[task].back(), task + kItems - 1);
    }

    std::vector<int> late;
    {
      const BackgroundTask letGo([&late] { late.assign(kItems, 1); });
    }
    EXPECT_EQ(late.size(), static_cast<std::size_t>(kItems)) << "lockstep: " << lockstep;
  }
  BackgroundTask::SetLockstep(wasLockstep);
  BackgroundTask::SetLongestDelay(std::chrono::milliseconds(0));
}

}  // namespace
}  // namespace engine
