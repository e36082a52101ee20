#include "engine/audio/mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
