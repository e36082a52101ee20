#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/time.h"
#include "engine/platform/background_task.h"
#include "game/care/voice/analysis/voice_features.h"
#include "game/care/voice/analysis/voice_matching.h"

namespace game {
namespace {

constexpr VoiceThresholds kDefaults{.noise = 0.25f, .noiseVert = 100, .noiseContinue = 300};

/// Each pair of samples makes one dot, of the first one's value: it is followed by a smaller one, and the silence
/// after it by none.
void AddDots(std::vector<float>& samples, int count, float value) {
  for (int i = 0; i < count; ++i) {
    samples.push_back(value);
    samples.push_back(0);
  }
}

std::vector<int> BlockSizes(const CVoice& voice) {
  std::vector<int> sizes;
  for (const CBlock& block : voice.Blocks()) sizes.push_back(block.DotsCount());
  return sizes;
}

TEST(VoiceFeatures, QuietStretchesCloseBlocksAndShortOnesAreDropped) {
  struct Case {
    const char* name;
    int leadingQuiet, loud, quiet, loudAfter;
    std::vector<int> blocks;
  };
  // Quiet dots inside speech belong to the block until the 300th, which closes it; trimming takes them off again.
  const Case cases[] = {
      {"silence", 0, 0, 400, 0, {}},
      {"leading quiet dots make no block", 50, 120, 0, 0, {120}},
      {"299 quiet dots keep one block", 0, 120, 299, 120, {120 + 299 + 120}},
      {"the 300th quiet dot closes it", 0, 120, 300, 120, {120, 120}},
      {"a closed block of 99 dots is dropped", 0, 99, 300, 120, {120}},
      {"a closed block of 100 stays", 0, 100, 300, 120, {100, 120}},
      {"the last block keeps any size", 0, 120, 300, 5, {120, 5}},
  };
  for (const Case& c : cases) {
    std::vector<float> samples;
    AddDots(samples, c.leadingQuiet, 0.1f);
    AddDots(samples, c.loud, 0.8f);
    AddDots(samples, c.quiet, 0.1f);
    AddDots(samples, c.loudAfter, 0.9f);
    samples.push_back(0);
    EXPECT_EQ(BlockSizes(CVoice::Analize(samples, kDefaults)), c.blocks) << c.name;
  }
}

TEST(VoiceFeatures, BlockScoresComeFromTheNeighboursOfTheHighestDot) {
  CBlock single;
  single.RegisterDot(10, 0.9f);
  CBlock hundred;
  for (int i = 0; i < 100; ++i) hundred.RegisterDot(i * 4, i == 50 ? 1.0f : 0.5f);
  EXPECT_FLOAT_EQ(single.Comp(hundred, {0.5f, 0.5f}, {3, 0.03f}), 0);
  EXPECT_NEAR(hundred.Comp(hundred, {0.5f, 0.5f}, {3, 0.03f}), 0.99f, 1e-5f);

  // A gap one sample longer earns two thirds of the gap weight; one 0.06 apart earns nothing.
  CBlock shifted;
  for (int i = 0; i < 100; ++i) shifted.RegisterDot(i * 5, i == 50 ? 1.0f : 0.56f);
  EXPECT_NEAR(hundred.Comp(shifted, {0.5f, 0.5f}, {3, 0.03f}), 0.99f * 0.5f * 2 / 3, 1e-5f);
}

TEST(VoiceFeatures, AVoiceScoresItselfHighAndSilenceScoresNothing) {
  std::vector<float> word;
  AddDots(word, 150, 0.7f);
  AddDots(word, 300, 0.05f);
  AddDots(word, 200, 0.9f);
  const CVoice voice = CVoice::Analize(word, kDefaults);
  ASSERT_EQ(voice.Blocks().size(), 2u);
  EXPECT_GT(voice.Comp(voice, {0.5f, 0.5f}, {3, 0.03f}), 0.9f);
  const CVoice silence = CVoice::Analize(std::vector<float>(1000, 0.0f), kDefaults);
  EXPECT_EQ(silence.Comp(voice, {0.5f, 0.5f}, {3, 0.03f}), 0);
  EXPECT_EQ(voice.Comp(silence, {0.5f, 0.5f}, {3, 0.03f}), 0);
}

/// A recording of noise loud enough to give many dots, which keeps the worker busy for a while.
std::shared_ptr<const std::vector<float>> LongRecording() {
  auto samples = std::make_shared<std::vector<float>>(220'500);
  for (std::size_t i = 0; i < samples->size(); ++i) (*samples)[i] = (i % 2 == 0 ? 0.9f : 0.3f) * ((i / 7) % 2 ? 1 : -1);
  return samples;
}

StoredSample Stored(const std::vector<float>& recording) {
  auto samples = std::make_shared<VoiceSaveData::Samples>();
  std::copy(recording.begin(), recording.end(), samples->begin());
  return {samples, static_cast<int>(recording.size())};
}

TEST(VoiceMatching, ARequestWhileAPassRunsIsRefusedAndThePassStillEnds) {
  VoiceMatchingWorker worker;
  MatchingRequest request{.currentSample = LongRecording()};
  for (const EActions action : {EActions::Sit_Paw, EActions::Sit_Beg, EActions::Stand_Shake}) {
    request.analyzeSamples[action] = Stored(*request.currentSample);
  }
  ASSERT_TRUE(worker.Request(request));
  EXPECT_FALSE(worker.Request(request));
  while (!worker.IsAnalyzeOver()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const std::vector<AnalyzeResult> results = worker.TakeResults();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_GT(results[0]._rate, 0.3f);
  EXPECT_TRUE(worker.Request(request));  // Idle again.
}

TEST(VoiceMatching, InLockstepAPassTakesExactlyOneFrameHoweverLongOrShortItRuns) {
  const bool wasLockstep = engine::BackgroundTask::IsLockstep();
  engine::BackgroundTask::SetLockstep(true);
  VoiceMatchingWorker worker;
  MatchingRequest request{.currentSample = LongRecording()};
  request.analyzeSamples[EActions::Sit_Paw] = Stored(*request.currentSample);
  EXPECT_TRUE(worker.IsAnalyzeOver()) << "idle";
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(worker.Request(request));
    EXPECT_FALSE(worker.IsAnalyzeOver()) << "the frame of the request";
    engine::Time::BeginFrame(engine::Time::kFrameSeconds);
    EXPECT_TRUE(worker.IsAnalyzeOver()) << "the next frame waits for the pass";
    EXPECT_EQ(worker.TakeResults().size(), 1u);
  }
  // A pass that ends at once is answered in the next frame all the same.
  MatchingRequest quick{.currentSample = std::make_shared<const std::vector<float>>(64, 0.0f)};
  quick.analyzeSamples[EActions::Sit_Paw] = Stored(*quick.currentSample);
  ASSERT_TRUE(worker.Request(quick));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(worker.IsAnalyzeOver()) << "the frame of a quick request";
  engine::Time::BeginFrame(engine::Time::kFrameSeconds);
  EXPECT_TRUE(worker.IsAnalyzeOver());
  engine::BackgroundTask::SetLockstep(wasLockstep);
}

TEST(VoiceMatching, TheWorkerIsJoinedWhileAPassRuns) {
  // Destroyed mid-pass: the worker finishes on its own state and is joined, touching nothing that has gone.
  for (int round = 0; round < 3; ++round) {
    auto worker = std::make_unique<VoiceMatchingWorker>();
    MatchingRequest request{.currentSample = LongRecording()};
    request.analyzeSamples[EActions::Sit_Paw] = Stored(*request.currentSample);
    ASSERT_TRUE(worker->Request(std::move(request)));
    worker.reset();
  }
}

}  // namespace
}  // namespace game
