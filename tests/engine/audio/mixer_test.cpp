#include "engine/audio/mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "support/frames.h"

namespace engine {
namespace {

/// The last sample of the next frames' mix.
float LevelAfter(float seconds) {
  Mixer::SetCapturing(true);
  support::RunSeconds(seconds);
  return Mixer::TakeCaptured().back();
}

// Without a sound card the system's library would print a line for each place that it looked in.
TEST(Mixer, OpensTheDeviceOrFailsWithOneLineOfItsOwn) {
  testing::internal::CaptureStderr();
  const Result<> opened = Mixer::OpenDevice();
  Mixer::CloseDevice();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  if (!opened) {
    EXPECT_THAT(opened.Message(), testing::StartsWith("There is no sound: "));
  }
}

/// Waits by the clock on the wall, stepping frames, for what the device's thread mixes to satisfy `heard`.
template <class Heard>
bool WaitForMix(Heard heard) {
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       std::chrono::steady_clock::now() < end;) {
    if (heard(Mixer::TakeCaptured())) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    support::RunFrames(1);
  }
  return false;
}

// The device is fed on a thread of its own while the game steers what plays; the system's device that needs no
// sound card stands in for one.
TEST(Mixer, FeedsTheDeviceOnItsOwnThreadWhileTheGameSteers) {
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  ASSERT_TRUE(Mixer::OpenDevice());
  auto& source = Node::Create("Speaker").Add<AudioSource>();
  source.clip = AudioClip::FromSamples(std::vector(8000, 0.5f), 1, 8000);
  source.loop = true;
  Mixer::SetCapturing(true);
  source.Play();
  int steered = 0;
  EXPECT_TRUE(WaitForMix([&](const std::vector<float>& mix) {
    source.pitch = 1 + static_cast<float>(++steered % 3) / 2;
    source.volume = 0.5f + static_cast<float>(steered % 2) / 2;
    return std::ranges::any_of(mix, [](float sample) { return sample > 0.2f; });
  })) << "nothing was mixed";

  source.Stop();
  // Once the fade is over, the device's blocks are silent: the last tenth of a second heard holds nothing.
  std::vector<float> heard;
  EXPECT_TRUE(WaitForMix([&](const std::vector<float>& mix) {
    heard.insert(heard.end(), mix.begin(), mix.end());
    constexpr std::ptrdiff_t kTenth = Mixer::kSampleRate / 10 * Mixer::kChannels;
    return std::ssize(heard) >= kTenth &&
           std::all_of(heard.end() - kTenth, heard.end(), [](float s) { return s == 0; });
  })) << "the stopped sound played on";
  Mixer::CloseDevice();
}

TEST(Mixer, PlaysWithoutADeviceByGroupPitchAndLoop) {
  MixerGroup master;
  const MixerGroup effects(&master);
  master.SetDecibels(-6.02f);
  auto& source = Node::Create("Speaker").Add<AudioSource>();
  source.clip = AudioClip::FromSamples(std::vector(8000, 0.5f), 1, 8000);
  source.group = &effects;
  source.pitch = 2;

  source.Play();
  EXPECT_NEAR(LevelAfter(0.4f), 0.25f, 0.001f);
  EXPECT_EQ(LevelAfter(0.2f), 0);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play(0.9f);
  source.PlayOneShot(source.clip);
  EXPECT_NEAR(LevelAfter(0.2f), 0.5f, 0.001f);
  source.GetNode().SetActive(false);
  EXPECT_EQ(LevelAfter(0.1f), 0);
}

}  // namespace
}  // namespace engine
