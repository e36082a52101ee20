// A sound file that the microphone hears in place of a device, as scripts and tests speak to the game: it is recorded,
// normalised, kept as a trick's sample and matched against, as the training screen and a spoken command do.

#include <sndfile.h>

#include "built/built.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_archive.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/microphone.h"
#include "game/care/voice/analysis/voice_analizer.h"
#include "game/care/voice/input/voice_input_manager.h"
#include "target.h"

namespace fuzz {
namespace {

using namespace game;

constexpr int kSampleRate = 44'100, kSeconds = 5;
constexpr float kStepSeconds = 0.5f;

std::string AirPath() { return engine::Folders::Data + "/air"; }

void HearSound(engine::ByteView input) {
  std::ignore = engine::files::Remove(AirPath());
  engine::Microphone::HearFile(AirPath());
  if (!engine::files::Write(AirPath(), input)) return;
  if (!engine::Microphone::Start("", kSeconds, kSampleRate)) return;
  for (int step = 0; step < 2 * kSeconds / kStepSeconds && engine::Microphone::IsRecording(); ++step) {
    engine::Microphone::Step(kStepSeconds);
  }
  engine::Microphone::End();
  std::vector<float> recording = engine::Microphone::Samples();
  const VoiceThresholds thresholds;
  CVoiceInputManager::Normalise(recording, thresholds.noise);

  VoiceSaveData stored;
  stored.SetData(1, recording);
  MatchingRequest request{.currentSample = std::make_shared<const std::vector<float>>(std::move(recording)),
                          .thresholds = thresholds};
  request.analyzeSamples[EActions::Sit_Idle] = {stored.voiceSample, stored.sampleSize};
  std::ignore = Match(request);
  engine::Microphone::HearFile({});
}

/// Writes interleaved samples as a sound file of the given format, through the same library that reads it.
engine::Bytes SoundFile(std::span<const float> samples, int channels, int sampleRate, int format) {
  const std::string path = engine::Folders::Data + "/seed";
  SF_INFO info{
      .frames = 0, .samplerate = sampleRate, .channels = channels, .format = format, .sections = 0, .seekable = 0};
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return {};
  sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()) / channels);
  sf_close(file);
  engine::Bytes bytes = *engine::files::Read(path);
  std::ignore = engine::files::Remove(path);
  return bytes;
}

/// Two of the pets' own voices: their files in the bundle, and each as the kinds of file that a recorder writes.
std::vector<engine::Bytes> Voices() {
  constexpr std::string_view kVoices[] = {"plain_shout", "squeaky_surprised"};
  constexpr int kFramesOfEach = 4000;
  const engine::Bytes archive = built::Read("bundles/built_in_sounds");
  const engine::BundleContents contents = *engine::UnpackBundle(archive);
  const auto bundle = *engine::AssetBundle::Open(archive);
  std::vector<engine::Bytes> seeds;
  for (const std::string_view name : kVoices) {
    seeds.push_back(*contents.files.at(std::string(name) + std::string(engine::AudioClip::kSuffix)));
    const auto clip = *bundle->Load<engine::AudioClip>(std::string(name));
    engine::AudioClip::Samples playing(clip);
    std::vector<float> samples;
    for (int frame = 0; frame < std::min(clip->FrameCount(), kFramesOfEach); ++frame) {
      const engine::Vec2 both = playing.At(frame);
      samples.push_back(both.x);
      if (clip->Channels() == 2) samples.push_back(both.y);
    }
    for (const int format :
         {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_WAV | SF_FORMAT_FLOAT, SF_FORMAT_AIFF | SF_FORMAT_PCM_24,
          SF_FORMAT_AU | SF_FORMAT_ULAW, SF_FORMAT_FLAC | SF_FORMAT_PCM_16}) {
      if (engine::Bytes file = SoundFile(samples, clip->Channels(), clip->SampleRate(), format); !file.empty()) {
        seeds.push_back(std::move(file));
      }
    }
  }
  return seeds;
}

const bool registered = RegisterTarget({"voice_sample", HearSound, Voices});

}  // namespace
}  // namespace fuzz
