#include "game/care/voice/analysis/voice_matching.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/background_task.h"
#include "engine/platform/thread_priority.h"

namespace game {

std::vector<AnalyzeResult> Match(const MatchingRequest& request) {
  std::vector<AnalyzeResult> results;
  if (!request.currentSample) return results;
  const CVoice current = CVoice::Analize(*request.currentSample, request.thresholds);
  // The stored samples are analysed anew in every pass, with the thresholds of this one.
  for (const auto& [action, samples] : request.analyzeSamples) {
    const CVoice stored = CVoice::Analize(samples.View(), request.thresholds);
    results.push_back({action, current.Comp(stored, request.compRate, request.compMax)});
  }
  std::ranges::stable_sort(results, std::ranges::greater{}, &AnalyzeResult::_rate);
  return results;
}

VoiceMatchingWorker::VoiceMatchingWorker() : _analyzeThread(&VoiceMatchingWorker::AnalyzeThread, this) {}

VoiceMatchingWorker::~VoiceMatchingWorker() {
  {
    const std::scoped_lock lock(_threadMutex);
    _isStopping = true;
  }
  _wake.notify_all();
  _analyzeThread.join();
}

bool VoiceMatchingWorker::IsAnalyzeOver() const {
  std::unique_lock lock(_threadMutex);
  if (!engine::BackgroundTask::IsLockstep()) return _isAnalyzeOver;
  // Not sooner either, when the pass was quick enough to end within the frame.
  if (engine::Time::Frame() <= _requestFrame) return false;
  _over.wait(lock, [this] { return _isAnalyzeOver; });
  return true;
}

bool VoiceMatchingWorker::Request(MatchingRequest request) {
  {
    const std::scoped_lock lock(_threadMutex);
    if (!_isAnalyzeOver) return false;
    _request = std::move(request);
    _analyzeResults.clear();
    _isAnalyzeOver = false;
    _requestFrame = engine::Time::Frame();
  }
  _wake.notify_all();
  return true;
}

std::vector<AnalyzeResult> VoiceMatchingWorker::TakeResults() {
  const std::scoped_lock lock(_threadMutex);
  return std::exchange(_analyzeResults, {});
}

void VoiceMatchingWorker::AnalyzeThread() {
  engine::LowerThisThread();
  constexpr auto kIdleStep = std::chrono::milliseconds(10);
  std::unique_lock lock(_threadMutex);
  for (;;) {
    // The wait wakes at once on a request, and at least every idle step as the hand-over promises.
    while (_isAnalyzeOver && !_isStopping) _wake.wait_for(lock, kIdleStep);
    if (_isStopping) return;
    const MatchingRequest request = std::move(_request);
    lock.unlock();
    std::vector<AnalyzeResult> results;
    try {
      results = Match(request);
    } catch (const std::exception& failure) {
      // A failed pass answers "no trick", and the worker stays for the next one.
      engine::LogWarning("A voice could not be matched: {0}", failure.what());
      results.clear();
    }
    lock.lock();
    _analyzeResults = std::move(results);
    _isAnalyzeOver = true;
    _over.notify_all();
  }
}

}  // namespace game
