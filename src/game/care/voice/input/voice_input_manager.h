#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite_image.h"
#include "game/content/pet_kinds.h"

namespace game {

class EventArg;

/// The one component that hears the microphone. It records when a screen asks on the bus, keeps the recording for
/// the screen that stores samples, or has the analyser recognise it and tells `Voice_OnActionMatch` which trick was
/// meant; it also plays back a stored sample or the last recording. Any screen uses it through events alone:
///
///     UI_OnStartRecordingRequested (true: a training sample, which waits for UI_OnOutCountDown; false: a command)
///     UI_OnStopRecorgingRequested   ends it early; it is sent back when a recording ends or cannot start
///     UI_OnVoiceRecorded            1: `s_VoiceSample` holds the recording; -1: no microphone
///     Voice_OnActionMatch           the trick of a recognised command
///     UI_OnVoicePreviewRequested (a trick), UI_OnVoicePreviewRequestedTemp   play back
///
/// It lives on the resident object "VoiceRecognitionStatic" beside the analyser, and needs a sound source of its own.
class CVoiceInputManager final : public engine::Component {
 public:
  static constexpr int kSampleRate = 44'100;

  /// The last recording, one channel, peak-normalised. A new recording is always a new array, so one handed to the
  /// analyser or kept by a screen never changes.
  static std::shared_ptr<const std::vector<float>> s_VoiceSample() { return _voiceSample; }
  /// The gauge of recording progress, set by whichever screen shows one. One that has gone counts as none.
  static void SetRecordingGauge(engine::Ref<engine::SpriteImage> gauge) { RecordingGauge = gauge; }

  void Declare(engine::Fields& fields) override;

  /// Scales a recording so that its peak is 1, unless the peak is within the noise threshold, and answers whether it
  /// was above it.
  static bool Normalise(std::vector<float>& samples, float noise);

  void RecognizeCurrentVoice();
  engine::Routine PlayVoice(EActions action);
  engine::Routine PlayVoice(std::shared_ptr<const std::vector<float>> samples);

 private:
  void Start() override;
  void OnDestroy() override;

  void OnOutCountDown(const EventArg&) { m_CountDownEndFlag = true; }
  void OnVoicePreviewRequested(EActions action);
  void OnVoicePreviewRequestedTemp(const EventArg&);
  void OnStartRecordingRequested(bool isSample);
  void OnStopRecordingRequested(const EventArg&) { m_KeepRecordingFlag = false; }
  void OnRecognized(EActions action);

  engine::Routine RecordingRoutine();
  /// The gauge fills while the microphone records, until the player stops or the recording's time has run out.
  engine::Routine OnRecording();
  /// The recording ends: the microphone stops, the music comes back, and the samples are kept and, for a command,
  /// recognised.
  void TakeRecording();
  engine::Routine Refuse();
  static void SetGauge(float amount);

  static inline std::shared_ptr<const std::vector<float>> _voiceSample;
  static inline engine::Ref<engine::SpriteImage> RecordingGauge;

  float m_BGMVolume = 0.1f;  ///< Handed to the mixer while recording or playing back, in decibels.
  int m_RecordingTime = 5;   ///< Seconds.
  bool m_CountDownEndFlag = false;
  bool m_KeepRecordingFlag = false;
  bool m_IsSampleVoice = false;
  engine::Ref<engine::AudioSource> m_AudioSource;
  engine::Routine _playing;
};

}  // namespace game
