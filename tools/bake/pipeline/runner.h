#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "bake/pipeline/plan.h"

namespace bake {

/// Runs a plan's jobs on several threads, each after those that it reads, and takes from the cache what it can.
class Runner {
 public:
  /// Refuses a plan whose jobs wait for one that does not exist, or for each other.
  Runner(const Plan& plan, std::string cacheFolder);

  /// Changes whenever any job would run again.
  std::string Digest() const;

  /// All that the jobs wrote, but for those that refused and those after them.
  Product Run(int threadCount);
  /// Their reasons, one to a line.
  const std::string& Refusals() const { return _refusals; }

 private:
  enum class State { Unkeyed, Keying, Waiting, Running, Done, Failed };

  struct Task {
    const Job* job;
    std::vector<Task*> earlier;
    std::string key;
    State state = State::Unkeyed;
    Product output;
  };

  void ComputeKey(Task& task);
  void Work(bool isMainThread);
  Task* FindReadyTask(bool isMainThread);
  Product Produce(const Task& task);
  static void GatherInputs(const Task& task, Product& inputs);

  const Sources& _sources;
  std::string _cacheFolder;
  std::vector<Task> _tasks;

  std::mutex _mutex;
  std::condition_variable _changed;
  size_t _finished = 0;
  std::string _refusals;
};

}  // namespace bake
