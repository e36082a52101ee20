#pragma once

#include <array>

#include "engine/assets/data_asset.h"
#include "game/foundation/sound/clip_sets.h"

// The three assets that hold all sound. Each becomes the current one when it is loaded; until then every clip is
// absent, and playing an absent clip does nothing.

namespace game {

class AudioSettingSO final : public engine::DataAsset {
 public:
  static const AudioSettingSO& Current();

  void Declare(engine::Fields& fields) override;
  void OnLoaded() override;

  sounds::SystemSe systemSE;
  sounds::GameSe gameSE;
  sounds::Environment environment;
  sounds::Jingle jingle;
  sounds::AnimalSe animalSE;
};

class BGMSettingSO final : public engine::DataAsset {
 public:
  static const BGMSettingSO& Current();

  void Declare(engine::Fields& fields) override;
  void OnLoaded() override;

  sounds::Bgm bgm;
};

class VoiceSettingSO final : public engine::DataAsset {
 public:
  /// What all dogs share.
  struct Common {
    void Declare(engine::Fields& fields);

    sounds::Clip drink, lick;
    sounds::Clips sleep;
  };

  struct Voice {
    /// The stored order of the clips.
    enum Call {
      Down,
      Howl,
      ShoutNormal,
      ShoutGood,
      ShoutBad,
      Sneeze,
      Stamp,
      Surprised,
      Threat,
      TiltHead,
      Tired,
      Count
    };

    void Declare(engine::Fields& fields);

    std::array<sounds::Clip, Count> clips;
  };

  struct AnimalVoices {
    void Declare(engine::Fields& fields);

    std::vector<Voice> funVoices, mildVoices, honestVoices, uniqueVoices;
  };

  /// The voices as the game plays them, built when the asset is loaded.
  struct Impl {
    static constexpr int SHOUT_CNT = 3;

    struct Voice {
      /// For a normal, a good and a bad mood.
      std::array<sounds::Clip, SHOUT_CNT> shout;
      sounds::Clip tiredOn, sneese, howl, stamp, surprised, tiltHead, threat, down;
    };

    Common dogCommon;
    /// The four lists end to end. A dog's saved voice index points into it, so new voices go last.
    std::vector<Voice> dogVoiceList;
    /// The same for cats, whose index points into this one.
    std::vector<Voice> catVoiceList;
    /// Every dog voice's tired clip.
    sounds::Clips feelingGoodList;
  };

  static const VoiceSettingSO& Current();

  void Declare(engine::Fields& fields) override;
  void OnLoaded() override;

  Common dogCommon;  ///< Drinking, licking and sleeping, which cats share.
  AnimalVoices dogVoices;
  AnimalVoices catVoices;
  Impl _impl;
};

}  // namespace game
