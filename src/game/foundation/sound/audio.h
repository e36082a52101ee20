#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "game/foundation/sound/animal_nature.h"
#include "game/foundation/sound/sound_settings.h"

namespace game {

/// The one way to sound: effects, music and the pets' voices, each on its own mixer group.
class Audio {
 public:
  struct MixerGroups {
    engine::MixerGroup master;
    engine::MixerGroup bgm{&master};
    engine::MixerGroup se{&master};
    engine::MixerGroup animal{&master};
  };

  static constexpr int FIRST_SETUP_BGM_VOLUME = 10;
  static constexpr int FIRST_SETUP_SE_VOLUME = 10;
  static constexpr int FIRST_SETUP_VOICE_VOLUME = 10;
  /// Music stays under the effects, even at full volume.
  static constexpr float kMusicFactor = 0.6f;

  /// While set, effects are not played.
  static inline bool CancelPlaySE = false;

  static MixerGroups& Mixer();
  static const sounds::SystemSe& SystemSE() { return AudioSettingSO::Current().systemSE; }
  static const sounds::GameSe& GameSE() { return AudioSettingSO::Current().gameSE; }
  static const sounds::Environment& Environment() { return AudioSettingSO::Current().environment; }
  static const sounds::Jingle& Jingle() { return AudioSettingSO::Current().jingle; }
  static const sounds::AnimalSe& AnimalSE() { return AudioSettingSO::Current().animalSE; }
  static const sounds::Bgm& BGM() { return BGMSettingSO::Current().bgm; }

  /// Creates the persistent player. The first request does so by itself.
  static void Init();
  /// One clip plays once in a frame, however often it is asked for.
  static void PlaySE(const sounds::Clip& clip);
  static void PlayBGM(const sounds::Clip& clip, bool loop = true);
  static void StopBGM();
  /// A bark, to judge the voices' volume by.
  static void PlayTestAnimalVoice();

  // A pet's sounds, on its own source. `kind` is the argument of an animation event. Cats are silent.

  static sounds::Clip GetAnimalShoutClip(Animal animal, int voiceIndex, AnimalMood mood);
  static void PlayAnimalShout(Animal animal, int voiceIndex, AnimalMood mood, engine::AudioSource& source);
  static void PlayAnimalVoice(Animal animal, int voiceIndex, std::string_view kind, engine::AudioSource& source);
  static void PlayAnimalMotionSE(std::string_view kind, engine::AudioSource& source);
  /// 0 is dry food.
  static void PlayAnimalEatMotionSE(int dryWet, engine::AudioSource& source);
  static void PlayAnimalInteriorMotionSE(std::string_view kind, engine::AudioSource& source);
  /// Draws a voice for a new pet: mostly one that suits its character.
  static int CalcVoiceIndex(Animal animal, AnimalCharacter character);

  /// `name` is "MasterVolume", "BGMVolume", "SEVolume" or "AnimalVolume".
  static void SetMixerParameter(std::string_view name, float decibels);
  static void MuteMixer(float decibels) { SetMixerParameter("MasterVolume", decibels); }
  static void UnmuteMixer() { SetMixerParameter("MasterVolume", 0); }
  static void FirstSetup();
  /// Of a volume setting from 0 to 10.
  static float Linear2Decibel(int level, float factor);
};

}  // namespace game
