/*
 * Passes effects and music to one SystemAudioPlayer that outlives scene changes, and sets the
 * volumes of the mixer groups. Player() creates that player on first need, so callers may play
 * without calling Init. Volume levels go through Linear2Decibel first, because SetMixerParameter
 * takes decibels.
 */
#include "game/foundation/sound/audio.h"

#include "engine/scene/node.h"
#include "game/foundation/sound/system_audio_player.h"

namespace game {
namespace {

engine::Ref<SystemAudioPlayer> systemAudioPlayer;

SystemAudioPlayer& Player() {
  Audio::Init();
  return *systemAudioPlayer;
}

}  // namespace

Audio::MixerGroups& Audio::Mixer() {
  // The three child groups are given the address of this object's master, so it stays in one place
  // and is handed out by reference.
  static MixerGroups groups;
  return groups;
}

void Audio::Init() {
  if (systemAudioPlayer) return;
  engine::Node& node = engine::Node::Create("SystemAudioPlayer");
  node.KeepAcrossScenes();
  systemAudioPlayer = node.Add<SystemAudioPlayer>();
}

void Audio::PlaySE(const sounds::Clip& clip) {
  // The flag is tested first, so a suppressed effect does not even create the player.
  if (!CancelPlaySE) Player().PlaySE(clip);
}

void Audio::PlayBGM(const sounds::Clip& clip, bool loop) { Player().PlayBGM(clip, loop); }

void Audio::StopBGM() {
  // Without a player there is no music to stop, so none is created here.
  if (systemAudioPlayer) systemAudioPlayer->StopBGM();
}

void Audio::PlayTestAnimalVoice() { Player().TestVoice(GetAnimalShoutClip(Animal::Dog, 0, AnimalMood::Normal)); }

void Audio::SetMixerParameter(std::string_view name, float decibels) {
  if (name == "MasterVolume") Mixer().master.SetDecibels(decibels);
  if (name == "BGMVolume") Mixer().bgm.SetDecibels(decibels);
  if (name == "SEVolume") Mixer().se.SetDecibels(decibels);
  if (name == "AnimalVolume") Mixer().animal.SetDecibels(decibels);
}

void Audio::FirstSetup() {
  SetMixerParameter("BGMVolume", Linear2Decibel(FIRST_SETUP_BGM_VOLUME, kMusicFactor));
  SetMixerParameter("SEVolume", Linear2Decibel(FIRST_SETUP_SE_VOLUME, 1));
  SetMixerParameter("AnimalVolume", Linear2Decibel(FIRST_SETUP_VOICE_VOLUME, 1));
}

float Audio::Linear2Decibel(int level, float factor) {
  constexpr float kSilence = -144;
  // Zero has no logarithm, hence the fixed floor. With factor 1, level 10 gives 0 dB and level 5
  // about -6 dB; with kMusicFactor, level 10 gives about -4.4 dB.
  return level <= 0 ? kSilence : 20 * std::log10(static_cast<float>(level) * factor / 10);
}

}  // namespace game
