/*
 * Finds out which trick a recorded voice asks for. RecognizeVoice starts a routine on the
 * singleton, which packs the recording, the stored samples and the current tuning into one request
 * for the matching worker. The routine then waits on the main loop until the worker is done, lets
 * Decide choose from the scores and reports the result. Only one pass runs at a time.
 */
#include "game/care/voice/analysis/voice_analizer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/care/voice/analysis/voice_util.h"
#include "game/save/voice/voice_data.h"

namespace game {

ENGINE_COMPONENT(CVoiceAnalizer);

void CVoiceAnalizer::Declare(engine::Fields& fields) {
  fields("m_BlockThreshold_Value", m_BlockThreshold_Value);
  fields("m_CurrentRange", m_CurrentRange);
  fields("_noise", _noise);
  fields("_noiseVertCount", _noiseVertCount);
  fields("_noiseContinue", _noiseContinue);
  fields("_compRate", _compRate);
  fields("_compMax", _compMax);
  fields("_playViceAmp", _playViceAmp);
  fields("_decideHighest", _decideHighest);
  fields("_lotteryComparsion", _lotteryComparsion);
  fields("_actionRate", _actionRate);
}

void CVoiceAnalizer::OnCreate() {
  // A further analyser gets no worker. The static calls go through Instance(), so they never reach
  // it.
  if (_instance) return;
  _instance = *this;
  _worker = std::make_unique<VoiceMatchingWorker>();
}

void CVoiceAnalizer::OnDestroy() {
  _worker.reset();  // Stops the worker and waits for it.
  // Only the registered analyser clears the reference; the end of a surplus one leaves the
  // singleton in place.
  if (_instance.Get() == this) _instance = {};
}

void CVoiceAnalizer::NoiseAdjust(float val) { _noise = std::clamp(val, 0.0f, 1.0f); }

void CVoiceAnalizer::SetRange(int range) {
  if (Instance()) Instance()->m_CurrentRange = range;
}

int CVoiceAnalizer::GetRange() { return Instance() ? Instance()->m_CurrentRange : 0; }

bool CVoiceAnalizer::RecognizeVoice(std::shared_ptr<const std::vector<float>> voiceSample, ResultNotify resultNotify) {
  CVoiceAnalizer* analizer = Instance();
  // After false, resultNotify is never called, so the caller has to deal with the refusal itself.
  if (!voiceSample || !analizer || !analizer->_worker->IsAnalyzeOver()) return false;
  analizer->StartRoutine(analizer->RecognizeVoiceInternal(std::move(voiceSample), std::move(resultNotify)));
  return true;
}

void CVoiceAnalizer::RegistVoice(EActions action, std::span<const float> voiceSample) {
  if (Instance()) Instance()->RegistVoiceInternal(action, voiceSample);
}

void CVoiceAnalizer::RegistVoiceInternal(EActions action, std::span<const float> voiceSample) const {
  CVoiceUtil::InputVoice(action, voiceSample);
}

engine::Routine CVoiceAnalizer::RecognizeVoiceInternal(std::shared_ptr<const std::vector<float>> voiceSample,
                                                       ResultNotify resultNotify) {
  // Thresholds and rates go along by value, so a NoiseAdjust during the pass affects only the next
  // one.
  MatchingRequest request{
      .currentSample = std::move(voiceSample), .thresholds = Thresholds(), .compRate = _compRate, .compMax = _compMax};
  for (int action = 0; action < VoiceData::kActionCount; ++action) {
    const auto stored = VoiceData::TryGetVoiceData(static_cast<EActions>(action));
    if (!stored || !stored->voiceSample) continue;
    // A length read from a file is held to the buffer; an empty sample then simply scores 0.
    request.analyzeSamples[static_cast<EActions>(action)] = {stored->voiceSample,
                                                             std::clamp(stored->sampleSize, 0, kMaxSampleSize)};
  }
  if (!_worker->Request(std::move(request))) {
    engine::LogWarning("failed mutex waitone");
    // The routine has already been started, so a refused request is still answered, as no trick.
    if (resultNotify) resultNotify(EActions::Stand_Idle);
    co_return;
  }
  co_await engine::Until([this] { return _worker->IsAnalyzeOver(); });
  const EActions result = Decide(_worker->TakeResults(), [] { return engine::Random::Value(); });
  if (resultNotify) resultNotify(result);
}

EActions CVoiceAnalizer::Decide(const std::vector<AnalyzeResult>& results, const std::function<float()>& draw) const {
  // With the default tuning the slope is 0.2 / 0.15, about 1.33. A score of 0.2 then has a chance
  // of 1.33 * 0.05 + 0.3, about 37%. If the two limits coincide or are swapped, the slope is 0 and
  // the chance is flat at _actionRate.y.
  const float slope = _decideHighest > _lotteryComparsion
                          ? std::max((_actionRate.x - _actionRate.y) / (_decideHighest - _lotteryComparsion), 0.0f)
                          : 0.0f;
  for (const AnalyzeResult& result : results) {
    if (result._rate >= _decideHighest) return result._action;
    // Stopping here is right only because the scores are sorted best first.
    if (result._rate < _lotteryComparsion) break;
    // Each candidate draws anew, so a lower one gets its turn only after those above it have lost.
    if (draw() < slope * (result._rate - _lotteryComparsion) + _actionRate.y) return result._action;
  }
  // No trick is 0, so a sample stored for standing idle is never a command.
  return EActions::Stand_Idle;
}

}  // namespace game
