/*
 * Plays effects, music and test voices through three sources that Start adds to the node, one for
 * each mixer group. Effects and music requested before Start are cached, and the first Update
 * plays them through the same methods.
 */
#include "game/foundation/sound/system_audio_player.h"

#include "engine/scene/node.h"
#include "game/foundation/sound/audio.h"

namespace game {

void SystemAudioPlayer::Start() {
  const auto addSource = [this](const engine::MixerGroup& group) {
    auto& source = GetNode().Add<engine::AudioSource>();
    source.group = &group;
    return &source;
  };
  _source = addSource(Audio::Mixer().se);
  _bgmSource = addSource(Audio::Mixer().bgm);
  _voiceSource = addSource(Audio::Mixer().animal);
}

void SystemAudioPlayer::Update() {
  // The exchange empties the cache before the loop, so PlaySE never appends to the list being
  // walked.
  for (const sounds::Clip& clip : std::exchange(_cache, {})) PlaySE(clip);
  if (const MusicRequest request = std::exchange(_bgmCache, {}); request.clip) PlayBGM(request.clip, request.loop);
  // Clearing last makes repeats among the cached clips count as one request too.
  _reqSeList.clear();
}

void SystemAudioPlayer::PlaySE(const sounds::Clip& clip) {
  if (!clip) return;
  if (!_source) return _cache.push_back(clip);
  if (std::ranges::count(_reqSeList, clip) > 0) return engine::LogInfo("{0} is Requested SameFrame", clip->Name());
  _source->PlayOneShot(clip);
  _reqSeList.push_back(clip);
}

void SystemAudioPlayer::PlayBGM(const sounds::Clip& clip, bool loop) {
  // Only the latest early request is kept. Once the source exists, a direct call also drops it, so
  // old music cannot replace newer music in Update.
  _bgmCache = _bgmSource ? MusicRequest() : MusicRequest{clip, loop};
  if (!_bgmSource) return;
  _bgmSource->clip = clip;
  _bgmSource->loop = loop;
  _bgmSource->Play();
}

void SystemAudioPlayer::StopBGM() {
  if (_bgmSource) _bgmSource->Stop();
}

void SystemAudioPlayer::TestVoice(const sounds::Clip& clip) {
  if (_voiceSource) _voiceSource->PlayOneShot(clip);
}

}  // namespace game
