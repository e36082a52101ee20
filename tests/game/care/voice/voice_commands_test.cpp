#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/platform/files.h"
#include "engine/platform/microphone.h"
#include "engine/scene/node.h"
#include "game/care/voice/analysis/voice_analizer.h"
#include "game/care/voice/input/voice_input_manager.h"
#include "game/content/bundles/resident_objects.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/save/user/user_data.h"
#include "game/save/voice/voice_data.h"
#include "playtest/speech.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

/// The resident microphone and analyser of the game, hearing a room in which the test speaks.
class VoiceCommands : public testing::Test {
 protected:
  VoiceCommands() {
    _air = _content.Folder() + "/air.wav";
    engine::Microphone::HearFile(_air);
    LoadFixedBundle({}, /*async=*/false)();
    UserData::Init();
    VoiceData::Init();
    support::RunFrames(2);
    engine::Node& listener = engine::Node::Create("Listener");
    EventNotifier::AddListener(Event::UI_OnVoiceRecorded,
                               listener.Bind([this](int result) { _recorded.push_back(result); }));
    EventNotifier::AddListener(Event::Voice_OnActionMatch,
                               listener.Bind([this](EActions trick) { _matched.push_back(trick); }));
  }
  ~VoiceCommands() override { engine::Microphone::HearFile({}); }

  /// Records with the microphone as the training screen does or as a command, saying `word` a moment after it starts,
  /// and expects the input manager to tell the screens `result`.
  void Record(bool isSample, const char* word, int result = 1) {
    const std::size_t before = _recorded.size();
    EventNotifier::Notify(Event::UI_OnStartRecordingRequested, isSample);
    if (isSample) EventNotifier::Notify(Event::UI_OnOutCountDown);
    support::RunFrames(6);
    if (word) {
      ASSERT_TRUE(playtest::Speak({}, word, _air)) << word;
    }
    support::RunSeconds(2);
    EventNotifier::Notify(Event::UI_OnStopRecorgingRequested);
    ASSERT_TRUE(support::RunUntil([&] { return _recorded.size() > before; }));
    EXPECT_EQ(_recorded.back(), result) << (word ? word : "silence");
  }

  /// The worker runs beside the frames: give it time as well.
  bool WaitForMatch(std::size_t count) {
    for (int frame = 0; frame < 600; ++frame) {
      if (_matched.size() >= count) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      support::RunFrames(1);
    }
    return false;
  }

  support::BakedContent _content;
  std::string _air;
  std::vector<int> _recorded;  ///< What the input manager told the screens.
  std::vector<EActions> _matched;
};

TEST_F(VoiceCommands, ATrainedWordHeardAgainSendsItsTrickAndSilenceSendsNone) {
  const std::pair<const char*, EActions> tricks[] = {
      {"sit", EActions::Sit_Idle}, {"paw", EActions::Sit_Paw}, {"spin", EActions::Stand_SpinLeft}};
  for (const auto& [word, trick] : tricks) {
    Record(/*isSample=*/true, word);
    const auto sample = CVoiceInputManager::s_VoiceSample();
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->size(), 220'500u);
    CVoiceAnalizer::RegistVoice(trick, *sample);
  }
  EXPECT_TRUE(_matched.empty()) << "A training sample is not a command";

  Record(/*isSample=*/false, nullptr);
  EXPECT_FALSE(WaitForMatch(1)) << "Silence is no command";

  for (const auto& [word, trick] : tricks) {
    const std::size_t before = _matched.size();
    Record(/*isSample=*/false, word);
    ASSERT_TRUE(WaitForMatch(before + 1)) << word;
    EXPECT_EQ(_matched.back(), trick) << word;
  }
}

TEST_F(VoiceCommands, ARecordingIsNormalisedByItsPeakAndAnEarlyStopLeavesSilence) {
  Record(/*isSample=*/true, "paw");
  const auto sample = CVoiceInputManager::s_VoiceSample();
  ASSERT_TRUE(sample);
  float peak = 0;
  for (const float value : *sample) peak = std::max(peak, std::abs(value));
  EXPECT_FLOAT_EQ(peak, 1);
  // Stopped after about two seconds: what follows is silent.
  const auto after = std::find_if(sample->begin() + 44'100 * 3, sample->end(), [](float v) { return v != 0; });
  EXPECT_EQ(after, sample->end());
}

TEST_F(VoiceCommands, ASampleThatHoldsNothingAboveTheNoiseIsNoWord) {
  Record(/*isSample=*/true, nullptr, /*result=*/0);
  // A sound file of the room that cannot be read is heard as silence.
  ASSERT_TRUE(engine::files::Write(_air, engine::AsBytes("RIFF, and then nothing that a sound file holds")));
  Record(/*isSample=*/true, nullptr, /*result=*/0);
  CVoiceAnalizer& analizer = *CVoiceAnalizer::Instance();
  const float noise = analizer.Noise();
  analizer.NoiseAdjust(1);
  Record(/*isSample=*/true, "sit", /*result=*/0);
  analizer.NoiseAdjust(noise);
  Record(/*isSample=*/true, "sit");
}

// The machine's own device fills the recording on a thread of its own while the frames poll it. The system's device
// that plays a file of samples into the recording stands in for a microphone: a second of a saw that peaks at a
// half, then silence.
TEST_F(VoiceCommands, TheMachinesDeviceRecordsOnItsOwnThreadWhileTheFramesPollIt) {
  std::vector<float> said(44'100);
  for (std::size_t i = 0; i < said.size(); ++i) said[i] = 0.5f * (static_cast<float>(i % 100) / 50 - 1);
  const std::string heard = _content.Folder() + "/heard.raw";
  ASSERT_TRUE(engine::files::Write(
      heard, engine::ByteView(reinterpret_cast<const std::uint8_t*>(said.data()), said.size() * sizeof(float))));
  setenv("SDL_AUDIODRIVER", "disk", /*overwrite=*/1);
  setenv("SDL_DISKAUDIOFILEIN", heard.c_str(), /*overwrite=*/1);
  setenv("SDL_DISKAUDIODELAY", "2", /*overwrite=*/1);  // Milliseconds a block, a tenth of a real device's.
  engine::Microphone::HearFile({});
  ASSERT_FALSE(engine::Microphone::Devices().empty());

  EventNotifier::Notify(Event::UI_OnStartRecordingRequested, true);
  EventNotifier::Notify(Event::UI_OnOutCountDown);
  std::vector<int> positions;
  for (int frame = 0; frame < 2000 && _recorded.empty(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    support::RunFrames(1);
    positions.push_back(engine::Microphone::Position());
  }
  ASSERT_EQ(_recorded, std::vector<int>{1});
  EXPECT_TRUE(std::ranges::is_sorted(positions));
  EXPECT_TRUE(std::ranges::any_of(positions, [](int at) { return at > 0 && at < 220'500; }))
      << "the frames never saw the recording under way";

  // Normalised by its peak, what the device heard comes first, and silence after it.
  const auto sample = CVoiceInputManager::s_VoiceSample();
  ASSERT_TRUE(sample);
  ASSERT_EQ(sample->size(), 220'500u);
  std::vector<float> expected(sample->size(), 0.0f);
  std::ranges::transform(said, expected.begin(), [](float value) { return value / 0.5f; });
  EXPECT_EQ(*sample, expected);
}

TEST_F(VoiceCommands, WithoutAMicrophoneARecordingIsRefused) {
  engine::Microphone::HearFile({});  // The machine's own device, of which a test machine has none.
  if (!engine::Microphone::Devices().empty()) GTEST_SKIP() << "This machine has a microphone";
  EventNotifier::Notify(Event::UI_OnStartRecordingRequested, false);
  ASSERT_TRUE(support::RunUntil([&] { return !_recorded.empty(); }, 2));
  EXPECT_EQ(_recorded, std::vector<int>{-1});
  // The routine is still there for the next try.
  EventNotifier::Notify(Event::UI_OnStartRecordingRequested, false);
  ASSERT_TRUE(support::RunUntil([&] { return _recorded.size() == 2; }, 2));
}

TEST_F(VoiceCommands, AStoredLengthBeyondTheBufferIsHeldToItAndAnEmptySampleScoresNothing) {
  // As a damaged voice file might say.
  VoiceSaveData damaged;
  damaged.SetData(0, std::vector<float>(1000, 0.5f));
  damaged.sampleSize = 1'000'000'000;
  VoiceData::AddVoiceData(EActions::Sit_Paw, damaged);
  VoiceSaveData empty;
  empty.SetData(0, {});
  VoiceData::AddVoiceData(EActions::Sit_Beg, empty);
  EventNotifier::Notify(Event::UI_OnVoicePreviewRequested, EActions::Sit_Beg);  // Plays nothing.

  std::optional<EActions> answer;
  const auto recording = std::make_shared<const std::vector<float>>(220'500, 0.0f);
  engine::Node& owner = engine::Node::Create("Asker");
  ASSERT_TRUE(CVoiceAnalizer::RecognizeVoice(recording, owner.Bind([&](EActions action) { answer = action; })));
  for (int frame = 0; frame < 600 && !answer; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    support::RunFrames(1);
  }
  EXPECT_EQ(answer, EActions::Stand_Idle);
}

}  // namespace
}  // namespace game
