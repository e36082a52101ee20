/*
 * Turns a plan into tasks linked to those they wait for, gives each a key made from its inputs,
 * and runs them on the calling thread and its helpers. The constructor completes the keys, so
 * Digest needs no run. Task states, the count of finished tasks and the refusals are shared under
 * one mutex, which is released while a job runs. The output of a finished task no longer changes,
 * so later tasks read it without the lock.
 */
#include "bake/pipeline/runner.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "bake/pipeline/digest.h"
#include "engine/platform/files.h"

namespace bake {
namespace {

/// Shorter jobs would only flood the screen.
constexpr std::chrono::duration<double> kShownDuration{0.2};
/// Part of every job's key. Raise it when a change to the baker itself changes what jobs write from the same sources,
/// so that no cached output of the old baker is taken.
constexpr std::string_view kOutputsRevision = "5\n";

bool Matches(std::string_view name, std::string_view pattern) {
  return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

}  // namespace

Runner::Runner(const Plan& plan, std::string cacheFolder)
    : _sources(plan.Source()), _cacheFolder(std::move(cacheFolder)) {
  // All tasks are added before a pointer to one is taken, because growth of the vector would move
  // them.
  for (const Job& job : plan.Jobs()) _tasks.push_back({.job = &job});
  for (Task& task : _tasks) {
    for (const std::string& pattern : task.job->earlier) {
      const size_t before = task.earlier.size();
      for (Task& other : _tasks) {
        if (&other != &task && Matches(other.job->name, pattern)) task.earlier.push_back(&other);
      }
      // The count is taken anew for each pattern, so one that matches nothing is refused even if
      // another has matched.
      if (task.earlier.size() == before) Refuse("{0} comes after {1}, which is no job", task.job->name, pattern);
    }
  }
  for (Task& task : _tasks) ComputeKey(task);
}

void Runner::ComputeKey(Task& task) {
  // The recursion has come back to a task that it has not finished, so the jobs wait for each
  // other in a ring.
  if (task.state == State::Keying) Refuse("{0} comes after itself", task.job->name);
  if (task.state != State::Unkeyed) return;
  task.state = State::Keying;
  std::string summary = std::string(kOutputsRevision) + task.job->name + "\n" + task.job->key;
  for (const std::string& path : task.job->sources) summary += _sources.Digest(path);
  for (Task* earlier : task.earlier) {
    ComputeKey(*earlier);
    // The earlier key covers that task's sources and its own earlier tasks, so a change far up the
    // chain reaches this key.
    summary += earlier->key;
  }
  task.key = DigestOf(engine::AsBytes(summary));
  task.state = State::Waiting;
}

std::string Runner::Digest() const {
  std::string keys;
  for (const Task& task : _tasks) keys += task.key;
  return DigestOf(engine::AsBytes(keys));
}

Product Runner::Run(int threadCount) {
  {
    std::vector<std::jthread> workers;
    // The calling thread works too, so a threadCount of 4 starts three more. The end of the block
    // joins them before the outputs are gathered.
    for (int i = 1; i < threadCount; ++i) workers.emplace_back([this] { Work(/*isMainThread=*/false); });
    Work(/*isMainThread=*/true);
  }
  Product all;
  for (const Task& task : _tasks) all.Add(task.output);
  return all;
}

void Runner::Work(bool isMainThread) {
  std::unique_lock lock(_mutex);
  while (_finished < _tasks.size()) {
    Task* task = FindReadyTask(isMainThread);
    if (!task) {
      _changed.wait(lock);
      continue;
    }
    task->state = State::Running;
    // The earlier tasks are all over, so this is final. A doomed task fails without a reason of
    // its own, which leaves only the first cause in the refusals.
    const bool doomed = std::ranges::count(task->earlier, State::Failed, &Task::state) > 0;
    lock.unlock();

    const auto start = std::chrono::steady_clock::now();
    std::string refusal;
    try {
      if (!doomed) task->output = Produce(*task);
    } catch (const std::exception& error) {
      refusal = engine::Format("{0}: {1}\n", task->job->name, error.what());
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    lock.lock();
    task->state = doomed || !refusal.empty() ? State::Failed : State::Done;
    _refusals += refusal;
    ++_finished;
    if (took > kShownDuration) {
      std::printf("[%zu/%zu] Baked %s in %.1f s\n", _finished, _tasks.size(), task->job->name.c_str(), took.count());
      std::fflush(stdout);
    }
    // One end can free several tasks, perhaps one for the main thread alone, and the last end lets
    // every worker leave its loop.
    _changed.notify_all();
  }
}

Runner::Task* Runner::FindReadyTask(bool isMainThread) {
  const auto isOver = [](const Task* task) { return task->state == State::Done || task->state == State::Failed; };
  Task* anyThread = nullptr;
  for (Task& task : _tasks) {
    if (task.state != State::Waiting || !std::ranges::all_of(task.earlier, isOver)) continue;
    // No other thread can take such a task, so the main thread prefers it to work that the others
    // can do.
    if (task.job->needsMainThread && isMainThread) return &task;
    if (!task.job->needsMainThread && !anyThread) anyThread = &task;
  }
  return anyThread;
}

Product Runner::Produce(const Task& task) {
  const std::string cached = _cacheFolder + "/" + task.key;
  if (const auto bytes = engine::files::Read(cached)) {
    // An entry that cannot be decoded counts as absent: the job runs and writes it again.
    if (auto product = Product::Decode(*bytes)) return *std::move(product);
  }
  Product inputs;
  GatherInputs(task, inputs);
  JobContext context(_sources, inputs);
  task.job->run(context);
  OrRefuse(engine::files::Write(cached, context.Output().Encode()), "the cache");
  return context.Output();
}

void Runner::GatherInputs(const Task& task, Product& inputs) {
  for (const Task* earlier : task.earlier) {
    // A task reached along two paths adds the same file pointers twice, which Product accepts.
    inputs.Add(earlier->output);
    GatherInputs(*earlier, inputs);
  }
}

}  // namespace bake
