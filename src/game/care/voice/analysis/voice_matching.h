#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "game/care/voice/analysis/voice_features.h"
#include "game/content/pet_kinds.h"
#include "game/save/records/voice_save_data.h"

namespace game {

/// The score of one trick's stored sample against a recording.
struct AnalyzeResult {
  EActions _action = EActions::None;
  float _rate = 0;
};

/// A stored sample as the worker reads it: the voice store's own samples, which never change once set, so that the
/// main loop hands them over without copying.
struct StoredSample {
  std::shared_ptr<const VoiceSaveData::Samples> samples;
  int size = 0;  ///< Held to the length of `samples`.

  std::span<const float> View() const { return samples ? std::span(samples->data(), size) : std::span<const float>(); }
};

/// One pass: a recording against every stored sample, with the thresholds of the moment of the request.
struct MatchingRequest {
  std::shared_ptr<const std::vector<float>> currentSample;  ///< Not copied: nothing writes it while a pass runs.
  std::map<EActions, StoredSample> analyzeSamples;
  VoiceThresholds thresholds;
  engine::Vec2 compRate{0.5f, 0.5f};
  engine::Vec2 compMax{3, 0.03f};
};

/// Scores every stored sample against the recording, best first.
std::vector<AnalyzeResult> Match(const MatchingRequest& request);

/// The matching worker: a thread of the lowest priority that runs one pass at a time. Its owner hands it a request and
/// polls `IsAnalyzeOver` once a frame; the worker touches nothing but this object's own state, and is told to stop and
/// joined when the object goes. In the background tasks' lockstep a pass takes exactly one frame, as it about does on
/// a phone: the poll is false in the frame of the request and in any later frame waits for the pass.
class VoiceMatchingWorker {
 public:
  VoiceMatchingWorker();
  ~VoiceMatchingWorker();
  VoiceMatchingWorker(const VoiceMatchingWorker&) = delete;
  VoiceMatchingWorker& operator=(const VoiceMatchingWorker&) = delete;

  /// The done flag: true while idle or once a pass has finished.
  bool IsAnalyzeOver() const;
  /// False, and nothing changes, while a pass is under way.
  bool Request(MatchingRequest request);
  /// The scores of the last pass; only once `IsAnalyzeOver` has been seen true after a request.
  std::vector<AnalyzeResult> TakeResults();

 private:
  void AnalyzeThread();

  mutable std::mutex _threadMutex;
  std::condition_variable _wake;
  mutable std::condition_variable _over;
  bool _isAnalyzeOver = true;
  std::int64_t _requestFrame = -1;
  bool _isStopping = false;
  MatchingRequest _request;
  std::vector<AnalyzeResult> _analyzeResults;
  std::thread _analyzeThread;  ///< Last, so that it starts after everything that it uses.
};

}  // namespace game
