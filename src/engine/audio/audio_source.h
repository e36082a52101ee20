#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class MixerGroup;
struct Voice;

/// Plays one clip that it can stop and loop, and any number of one-shots over it. All stop when it is disabled.
/// What it reports follows the frames, not the device, so a run is the same with and without sound.
class AudioSource final : public Component {
 public:
  /// Where sounds in space are heard from. The frame loop makes it the main camera's node as each frame begins, and
  /// again before the late updates. Without one, as in a shop's preview of the pet, they are heard as if close by.
  static void SetListener(Ref<Node> listener);

  void Declare(Fields& fields) override;

  /// Starts `clip` anew.
  void Play(float startSeconds = 0);
  /// No clip is harmless.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  /// One-shots too.
  void Stop();
  bool IsPlaying() const { return !_playings.empty(); }

  std::shared_ptr<AudioClip> clip;
  const MixerGroup* group = nullptr;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  /// 0 is heard evenly; 1 comes from the node's side and weakens with its distance.
  float spatialBlend = 0;

 private:
  struct Playing {
    std::shared_ptr<Voice> voice;
    float volumeScale;
    bool isOneShot;
    float seconds;
  };

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

  void Begin(Playing playing);
  void Steer(const Playing& playing) const;
  Vec2 Placement() const;

  std::vector<Playing> _playings;
};

}  // namespace engine
