#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

/// A volume that several sources share. It must outlive them.
class MixerGroup {
 public:
  explicit MixerGroup(const MixerGroup* parent = nullptr) : _parent(parent) {}

  float Decibels() const { return _decibels; }
  void SetDecibels(float decibels) { _decibels = decibels; }
  /// As a factor, with those of the groups above. -80 dB and below is silence.
  float Gain() const;

 private:
  const MixerGroup* _parent;
  float _decibels = 0;
};

/// One playing of a clip. The main thread steers it while the mixer plays it.
struct Voice {
  Voice(const std::shared_ptr<const AudioClip>& playedClip, float startSeconds)
      : clip(playedClip), samples(playedClip), position(double{startSeconds} * playedClip->SampleRate()) {}

  const std::shared_ptr<const AudioClip> clip;
  std::atomic<float> left = 0;
  std::atomic<float> right = 0;
  std::atomic<float> pitch = 1;
  std::atomic<bool> loop = false;
  std::atomic<bool> stopped = false;  ///< It fades within a few milliseconds, so that it does not click.

  // The mixer's own.
  AudioClip::Samples samples;
  double position;  ///< In frames of the clip.
  Vec2 gain{-1};    ///< As last mixed; negative before that.
};

/// Sums the voices for the sound device. Without a device, nothing is decoded unless the mix is being captured.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  /// The game plays on in silence when this fails.
  static Result<> OpenDevice();
  static void CloseDevice();

  static void Play(std::shared_ptr<Voice> voice);

  /// While on, the mix is also kept for `TakeCaptured`: interleaved samples, from -1 to 1.
  static void SetCapturing(bool capturing);
  static std::vector<float> TakeCaptured();

  /// For the frame loop: does the device's share when there is none.
  static void Step(float seconds);
};

}  // namespace engine
