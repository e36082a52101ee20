#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/care/voice/analysis/voice_matching.h"

namespace game {

/// The one voice analyser: its tuning, its matching worker, and the decision of which trick a recording asks for.
/// The first analyser created while none lives is the singleton; another does nothing. Its worker is stopped and
/// joined when it goes, and a recognition under way is then never answered.
class CVoiceAnalizer final : public engine::Component {
 public:
  using ResultNotify = engine::Callback<void(EActions)>;
  static constexpr int kMaxSampleSize = 220'500;

  static CVoiceAnalizer* Instance() { return _instance.Get(); }

  void Declare(engine::Fields& fields) override;

  /// Starts a pass on the singleton. False, and nothing happens, without a recording or while a pass runs.
  /// `resultNotify` hears once, on the main loop, the trick meant, or `Stand_Idle` (0) for none. The recording is not
  /// copied.
  static bool RecognizeVoice(std::shared_ptr<const std::vector<float>> voiceSample, ResultNotify resultNotify);
  /// Keeps `voiceSample` as the trick's stored sample, in memory; the caller saves the voice files.
  static void RegistVoice(EActions action, std::span<const float> voiceSample);
  void RegistVoiceInternal(EActions action, std::span<const float> voiceSample) const;

  /// The features of a recording with the thresholds of now.
  CVoice AnalizeVoice(std::span<const float> voiceSample) const { return CVoice::Analize(voiceSample, Thresholds()); }

  float Noise() const { return _noise; }
  /// Clamped to 0..1.
  void NoiseAdjust(float val);
  float PlayViceAmp() const { return _playViceAmp; }
  VoiceThresholds Thresholds() const { return {_noise, _noiseVertCount, _noiseContinue}; }

  /// The trick chosen from scores sorted best first, with `draw` giving uniform values from 0 to 1.
  EActions Decide(const std::vector<AnalyzeResult>& results, const std::function<float()>& draw) const;

  // Development aids, without effect on matching.
  float GetBlockThreshold() const { return m_BlockThreshold_Value; }
  static void SetRange(int range);
  static int GetRange();
  void SwitchAddFlag() { m_AddToSample = !m_AddToSample; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  engine::Routine RecognizeVoiceInternal(std::shared_ptr<const std::vector<float>> voiceSample,
                                         ResultNotify resultNotify);

  static inline engine::Ref<CVoiceAnalizer> _instance;

  bool m_AddToSample = false;
  float m_BlockThreshold_Value = 0.1f;
  int m_CurrentRange = 20;
  float _noise = 0.25f;  ///< Also the peak that a recording must pass to be normalised.
  int _noiseVertCount = 100;
  int _noiseContinue = 300;
  engine::Vec2 _compRate{0.5f, 0.5f};    ///< Weights of the gap term (x) and the amplitude term (y).
  engine::Vec2 _compMax{3, 0.03f};       ///< Tolerances of the gap term, in samples, and of the amplitude term.
  float _playViceAmp = 3;                ///< The gain of a stored sample played back.
  float _decideHighest = 0.3f;           ///< A score from which a trick is taken at once.
  float _lotteryComparsion = 0.15f;      ///< The least score that takes part in the lottery.
  engine::Vec2 _actionRate{0.5f, 0.3f};  ///< Chances of the lottery at `_decideHighest` (x) and at its least (y).
  std::unique_ptr<VoiceMatchingWorker> _worker;  ///< Only the singleton has one.
};

}  // namespace game
