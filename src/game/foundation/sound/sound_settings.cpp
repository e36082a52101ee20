/*
 * Publishes the last loaded asset of each sound kind to the rest of the game. OnLoaded copies the
 * asset into an object in this file and Current returns a reference to that copy, so callers do
 * not depend on how long the asset itself lives. The voice asset first rearranges its clips into
 * flat lists for playing.
 */
#include "game/foundation/sound/sound_settings.h"

namespace game {
namespace {

AudioSettingSO currentEffects;
BGMSettingSO currentMusic;
VoiceSettingSO currentVoices;

}  // namespace

ENGINE_DATA_ASSET(AudioSettingSO);
ENGINE_DATA_ASSET(BGMSettingSO);
ENGINE_DATA_ASSET(VoiceSettingSO);

const AudioSettingSO& AudioSettingSO::Current() { return currentEffects; }

void AudioSettingSO::Declare(engine::Fields& fields) {
  fields.Required("systemSE", systemSE);
  fields.Required("gameSE", gameSE);
  fields.Required("environment", environment);
  fields.Required("jingle", jingle);
  fields.Required("animalSE", animalSE);
}

// A reference from Current stays valid across another load, but its contents are replaced.
void AudioSettingSO::OnLoaded() { currentEffects = *this; }

const BGMSettingSO& BGMSettingSO::Current() { return currentMusic; }

void BGMSettingSO::Declare(engine::Fields& fields) { fields.Required("bgm", bgm); }

void BGMSettingSO::OnLoaded() { currentMusic = *this; }

void VoiceSettingSO::Common::Declare(engine::Fields& fields) {
  fields.Required("drink", drink);
  fields.Required("lick", lick);
  fields.Required("sleep", sleep);
}

void VoiceSettingSO::Voice::Declare(engine::Fields& fields) { fields.Required("clips", clips); }

void VoiceSettingSO::AnimalVoices::Declare(engine::Fields& fields) {
  fields.Required("funVoices", funVoices);
  fields.Required("mildVoices", mildVoices);
  fields.Required("honestVoices", honestVoices);
  fields.Required("uniqueVoices", uniqueVoices);
}

const VoiceSettingSO& VoiceSettingSO::Current() { return currentVoices; }

void VoiceSettingSO::Declare(engine::Fields& fields) {
  fields.Required("dogCommon", dogCommon);
  fields.Required("dogVoices", dogVoices);
  fields.Required("catVoices", catVoices);
}

void VoiceSettingSO::OnLoaded() {
  // Assigning a fresh Impl empties the lists, so loading again does not append the voices a second
  // time.
  _impl = {.dogCommon = dogCommon};
  const auto build = [](const AnimalVoices& voices, std::vector<Impl::Voice>& list, sounds::Clips* feelingGood) {
    // The order of the kinds fixes each voice's index: with two fun and three mild voices, the
    // first mild one is 2 and the first honest one 5. A voice added to any kind but the last
    // shifts the indices behind it.
    for (const auto* kind : {&voices.funVoices, &voices.mildVoices, &voices.honestVoices, &voices.uniqueVoices}) {
      for (const auto& [clips] : *kind) {
        // Stored and playing order differ, so clips are looked up by enum: shout takes stored
        // clips 2, 3 and 4.
        list.push_back({.shout = {clips[Voice::ShoutNormal], clips[Voice::ShoutGood], clips[Voice::ShoutBad]},
                        .tiredOn = clips[Voice::Tired],
                        .sneese = clips[Voice::Sneeze],
                        .howl = clips[Voice::Howl],
                        .stamp = clips[Voice::Stamp],
                        .surprised = clips[Voice::Surprised],
                        .tiltHead = clips[Voice::TiltHead],
                        .threat = clips[Voice::Threat],
                        .down = clips[Voice::Down]});
        if (feelingGood) feelingGood->push_back(clips[Voice::Tired]);
      }
    }
  };
  build(dogVoices, _impl.dogVoiceList, &_impl.feelingGoodList);
  // Null keeps the cats' tired clips out of feelingGoodList.
  build(catVoices, _impl.catVoiceList, nullptr);
  // Must come last, because the copy takes the finished _impl with it.
  currentVoices = *this;
}

}  // namespace game
