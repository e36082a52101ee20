#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/core/recycling.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Metres within which a sound is at full strength. Beyond, it weakens by 3 dB each time the distance doubles, as in a
/// room whose walls give much of it back: a pet at the far end of the room, some 10 m off, is still clearly heard.
constexpr float kFullVolumeDistance = 2;
/// How much of the far ear's share a sound from the side takes away.
constexpr float kPanDepth = 0.6f;

Ref<Node> theListener;

/// A footstep is a voice of its own: running pets start several a second.
std::shared_ptr<Voice> NewVoice(const std::shared_ptr<AudioClip>& clip, float startSeconds) {
  return std::allocate_shared<Voice>(Recycling<Voice>(), clip, startSeconds);
}

}  // namespace

ENGINE_COMPONENT(AudioSource);

void AudioSource::SetListener(Ref<Node> listener) { theListener = listener; }

void AudioSource::Declare(Fields& fields) {
  fields("clip", clip);
  fields("volume", volume);
  fields("pitch", pitch);
  fields("loop", loop);
  fields("playOnEnable", playOnEnable);
  fields("spatialBlend", spatialBlend);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play(float startSeconds) {
  for (const Playing& playing : _playings) {
    if (!playing.isOneShot) playing.voice->stopped = true;
  }
  std::erase_if(_playings, [](const Playing& playing) { return !playing.isOneShot; });
  startSeconds = std::max(startSeconds, 0.0f);
  if (clip) Begin({NewVoice(clip, startSeconds), 1, false, startSeconds});
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (oneShot) Begin({NewVoice(oneShot, 0), volumeScale, true, 0});
}

void AudioSource::Begin(Playing playing) {
  if (!IsActiveAndEnabled()) return;
  Steer(playing);
  Mixer::Play(playing.voice);
  _playings.push_back(std::move(playing));
}

void AudioSource::Stop() {
  for (const Playing& playing : _playings) playing.voice->stopped = true;
  _playings.clear();
}

void AudioSource::LateUpdate() {
  for (Playing& playing : _playings) {
    playing.seconds += Time::UnscaledDelta() * pitch;
    Steer(playing);
  }
  std::erase_if(_playings, [](const Playing& playing) {
    return !playing.voice->loop && playing.seconds >= playing.voice->clip->Length();
  });
}

void AudioSource::Steer(const Playing& playing) const {
  const Vec2 gain = Placement() * (mute ? 0 : volume * playing.volumeScale * (group ? group->Gain() : 1));
  playing.voice->left = gain.x;
  playing.voice->right = gain.y;
  playing.voice->pitch = pitch;
  playing.voice->loop = loop && !playing.isOneShot;
}

Vec2 AudioSource::Placement() const {
  if (spatialBlend <= 0 || !theListener) return Vec2(1);
  const Vec3 way = GetNode().Position() - theListener->Position();
  const float side = glm::dot(Normalized(way), theListener->Right()) * kPanDepth;
  const float strength = std::sqrt(kFullVolumeDistance / std::max(glm::length(way), kFullVolumeDistance));
  return Lerp(Vec2(1), glm::min(Vec2(1 - side, 1 + side), 1.0f) * strength, spatialBlend);
}

}  // namespace engine
