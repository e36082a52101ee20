/*
 * Runs the microphone from one endless routine that event listeners steer through flags. A start
 * request lets RecordingRoutine open the microphone, OnRecording waits for the end, and
 * TakeRecording normalises the samples, keeps them in the shared `_voiceSample` and hands a
 * command to the analyser. The answer arrives later in OnRecognized, which announces the trick.
 * Playback runs in routines of its own and mutes the same mixer.
 */
#include "game/care/voice/input/voice_input_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/microphone.h"
#include "engine/platform/permissions.h"
#include "game/care/voice/analysis/voice_analizer.h"
#include "game/care/voice/input/common_voice_ui_controller.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/user/user_data.h"
#include "game/save/voice/voice_data.h"

namespace game {

using engine::Routine;
using Log = DebugLogManager;

namespace {
constexpr const char* kRecordPermission = "android.permission.RECORD_AUDIO";
}

ENGINE_COMPONENT(CVoiceInputManager);

void CVoiceInputManager::Declare(engine::Fields& fields) {
  fields("m_BGMVolume", m_BGMVolume);
  fields("m_RecordingTime", m_RecordingTime);
}

void CVoiceInputManager::Start() {
  m_AudioSource = GetNode().Get<engine::AudioSource>();
  EventNotifier::AddListener(Event::UI_OnOutCountDown, Bind(&CVoiceInputManager::OnOutCountDown));
  EventNotifier::AddListener(Event::UI_OnVoicePreviewRequested, Bind(&CVoiceInputManager::OnVoicePreviewRequested));
  EventNotifier::AddListener(Event::UI_OnVoicePreviewRequestedTemp,
                             Bind(&CVoiceInputManager::OnVoicePreviewRequestedTemp));
  EventNotifier::AddListener(Event::UI_OnStartRecordingRequested, Bind(&CVoiceInputManager::OnStartRecordingRequested));
  EventNotifier::AddListener(Event::UI_OnStopRecorgingRequested, Bind(&CVoiceInputManager::OnStopRecordingRequested));
  StartRoutine(RecordingRoutine());
}

// Takes back each listener that Start added, so that the bus keeps no binding to a destroyed
// component; a listener added there needs its removal here.
void CVoiceInputManager::OnDestroy() {
  engine::Microphone::End();
  EventNotifier::RemoveListener(Event::UI_OnOutCountDown, this);
  EventNotifier::RemoveListener(Event::UI_OnVoicePreviewRequested, this);
  EventNotifier::RemoveListener(Event::UI_OnVoicePreviewRequestedTemp, this);
  EventNotifier::RemoveListener(Event::UI_OnStartRecordingRequested, this);
  EventNotifier::RemoveListener(Event::UI_OnStopRecorgingRequested, this);
}

void CVoiceInputManager::OnVoicePreviewRequested(EActions action) { StartRoutine(PlayVoice(action)); }

void CVoiceInputManager::OnVoicePreviewRequestedTemp(const EventArg&) { StartRoutine(PlayVoice(_voiceSample)); }

// For a command the count-down counts as over already, so RecordingRoutine passes both of its
// waits; a training sample stays at the second one until OnOutCountDown.
void CVoiceInputManager::OnStartRecordingRequested(bool isSample) {
  m_KeepRecordingFlag = true;
  m_CountDownEndFlag = !isSample;
  m_IsSampleVoice = isSample;
}

void CVoiceInputManager::SetGauge(float amount) {
  if (RecordingGauge) RecordingGauge->fillAmount = amount;
}

Routine CVoiceInputManager::RecordingRoutine() {
  std::optional<std::string> device;
  for (;;) {
    Log::addLog("VoiceRecording_Routine", "not Recording");
    co_await engine::Until([this] { return m_KeepRecordingFlag; });
    co_await engine::Until([this] { return m_CountDownEndFlag; });
    // Asked once, when first needed, so that a game that never records never opens the sound system for it.
    if (!device) {
      const std::vector<std::string> devices = engine::Microphone::Devices();
      // The optional holds a value even when no device is listed, so the list is not asked for
      // again.
      device = devices.empty() ? std::string() : devices.front();
    }
    if (!engine::Permissions::IsGranted(kRecordPermission)) {
      engine::Permissions::Request(kRecordPermission);
      // A permission still missing right after the request ends this attempt; the next start
      // request checks it anew.
      if (!engine::Permissions::IsGranted(kRecordPermission)) {
        co_await Refuse();
        continue;
      }
    }
    m_CountDownEndFlag = false;
    // From here on each way out has to unmute: the failed start below does so itself, and
    // TakeRecording does so after a recording.
    Audio::MuteMixer(m_BGMVolume);
    if (const engine::Result<> started = engine::Microphone::Start(*device, m_RecordingTime, kSampleRate); !started) {
      // No device opened: there is nothing to read, so this ends as a refusal does.
      engine::LogWarning("{0}", started.Message());
      Audio::UnmuteMixer();
      co_await Refuse();
      continue;
    }
    SetGauge(0);
    Log::addLog("VoiceRecording_Routine", "now Recording...");
    co_await OnRecording();
    TakeRecording();
  }
}

Routine CVoiceInputManager::OnRecording() {
  float time = 0;
  const auto recordingTime = static_cast<float>(m_RecordingTime);
  // With a recording time of 5 the gauge is full at 5 seconds, and the loop gives up at 6 even if
  // the microphone still reports that it records.
  while (m_KeepRecordingFlag && engine::Microphone::IsRecording() && time < recordingTime + 1) {
    SetGauge(std::min(time / recordingTime, 1.0f));
    time += engine::Time::Delta();
    co_await engine::NextFrame();
  }
  engine::LogInfo("TotalTime : {0}", time);
}

void CVoiceInputManager::TakeRecording() {
  SetGauge(1);
  Log::addLog("VoiceRecording_Routine_end", "end Recording!", 10);
  // This reaches the component's own listener too. After a recording that ran out of time it
  // clears `m_KeepRecordingFlag`, so that RecordingRoutine goes back to waiting for a start
  // request.
  EventNotifier::Notify(Event::UI_OnStopRecorgingRequested);
  engine::Microphone::End();
  Audio::UnmuteMixer();
  // Always a new array: the one before may still be read by a recognition or kept by a screen.
  std::vector<float> recording = engine::Microphone::Samples();
  const CVoiceAnalizer* analizer = CVoiceAnalizer::Instance();
  // Without an analyser the threshold is 0, so only an empty or all-zero recording counts as not
  // heard.
  const bool heard = Normalise(recording, analizer ? analizer->Noise() : 0);
  // Set before the notification, because a listener that is told 1 reads the recording through
  // `s_VoiceSample`. A training sample in which nothing was heard answers 0.
  _voiceSample = std::make_shared<const std::vector<float>>(std::move(recording));
  // A sample that holds nothing above the noise is no word to keep; a command of silence is left to the matcher.
  EventNotifier::Notify(Event::UI_OnVoiceRecorded, heard || !m_IsSampleVoice ? 1 : 0);
  if (!m_IsSampleVoice) RecognizeCurrentVoice();
}

Routine CVoiceInputManager::Refuse() {
  engine::LogWarning("MicroPhone not found or permission denied.");
  m_KeepRecordingFlag = false;
  EventNotifier::Notify(Event::UI_OnStopRecorgingRequested);
  EventNotifier::Notify(Event::UI_OnVoiceRecorded, -1);
  // Makes a refused attempt take at least a frame, even if a listener asks for another start at
  // once.
  co_await engine::NextFrame();
}

// With noise 0.25, the samples 0.2 and -0.5 become 0.4 and -1. A peak equal to the noise counts as
// not heard and leaves the samples unscaled; as long as `noise` is not negative, this also keeps a
// peak of 0 from being divided by.
bool CVoiceInputManager::Normalise(std::vector<float>& samples, float noise) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  if (peak <= noise) return false;
  for (float& sample : samples) sample /= peak;
  return true;
}

void CVoiceInputManager::RecognizeCurrentVoice() {
  // A refused request is only logged and not tried again, so this command is dropped.
  if (!CVoiceAnalizer::RecognizeVoice(_voiceSample, Bind(&CVoiceInputManager::OnRecognized))) {
    engine::LogWarning("まだ前の解析してる");
  }
}

void CVoiceInputManager::OnRecognized(EActions action) {
  // Stand_Idle is taken as the answer for no match: no trick is announced, and neither the
  // achievement nor the analytics count it.
  if (action == EActions::Stand_Idle) {
    Log::addLog("VoiceRecording", "miss   Action : ", 10);
    return;
  }
  EventNotifier::Notify(Event::Voice_OnActionMatch, action);
  Log::addLog("VoiceRecording", "success Action : " + std::string(engine::EnumName(action)), 10);
  UserData::AddAchievementCount(AchievementType::Action, 1);
  AnalyticsUtility::EventGameplayInfoTricksTraningCount();
}

Routine CVoiceInputManager::PlayVoice(EActions action) {
  engine::LogInfo("Play Voice");
  const auto stored = VoiceData::TryGetVoiceData(action);
  if (!stored || !stored->voiceSample) co_return;
  // A negative size becomes 0, and the overload below plays nothing for an empty sample.
  const int size = std::clamp(stored->sampleSize, 0, CVoiceAnalizer::kMaxSampleSize);
  co_await PlayVoice(
      std::make_shared<const std::vector<float>>(stored->voiceSample->begin(), stored->voiceSample->begin() + size));
}

Routine CVoiceInputManager::PlayVoice(std::shared_ptr<const std::vector<float>> samples) {
  // An empty sample plays nothing.
  if (!samples || samples->empty() || !m_AudioSource) co_return;
  const float gain = CVoiceAnalizer::Instance() ? CVoiceAnalizer::Instance()->PlayViceAmp() : 1;
  std::vector<float> stereo(samples->size() * 2);
  for (std::size_t i = 0; i < samples->size(); ++i) {
    // Each sample goes to both interleaved channels, so sample 3 fills places 6 and 7. The gain
    // can push a value past full scale, hence the clamp: 0.3 at a gain of 4 would be 1.2 and is
    // held to 1.
    stereo[2 * i] = stereo[2 * i + 1] = std::clamp((*samples)[i] * gain, -1.0f, 1.0f);
  }
  m_AudioSource->clip = engine::AudioClip::FromSamples(stereo, 2, kSampleRate);
  Audio::MuteMixer(m_BGMVolume);
  CCommonVoiceUIController::WaveAnimating(true);
  m_AudioSource->Play();
  co_await engine::NextFrame();
  while (m_AudioSource && m_AudioSource->IsPlaying()) co_await engine::NextFrame();
  // The wave and the mixer are put back even when the loop ended because the source has gone, so
  // only the clip needs the check.
  CCommonVoiceUIController::WaveAnimating(false);
  Audio::UnmuteMixer();
  if (m_AudioSource) m_AudioSource->clip = nullptr;
}

}  // namespace game
