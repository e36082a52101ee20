#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "game/foundation/sound/clip_sets.h"

namespace game {

/// The three channels behind `Audio`. What is asked for before its first frame is played in that frame.
class SystemAudioPlayer final : public engine::Component {
 public:
  void PlaySE(const sounds::Clip& clip);
  void PlayBGM(const sounds::Clip& clip, bool loop);
  void StopBGM();
  void TestVoice(const sounds::Clip& clip);

 private:
  struct MusicRequest {
    sounds::Clip clip;
    bool loop = false;
  };

  void Start() override;
  void Update() override;

  engine::Ref<engine::AudioSource> _source;
  engine::Ref<engine::AudioSource> _bgmSource;
  engine::Ref<engine::AudioSource> _voiceSource;
  MusicRequest _bgmCache;
  sounds::Clips _cache;
  sounds::Clips _reqSeList;  ///< Played in this frame.
};

}  // namespace game
