#pragma once

#include <string>
#include <vector>

#include "bake/sound/waveform.h"

namespace bake::sound {

inline constexpr char kSoundFont[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// One instrument and all that it plays.
struct Track {
  struct Strike {
    int key;
    double start;  ///< Seconds, as is the length.
    double length;
    float force;  ///< 0 to 1.
  };

  std::string instrument;  ///< One of the names in band.cpp.
  float pan = 0;           ///< -1 is left.
  std::vector<Strike> strikes;
};

/// Plays the tracks together in a small warm room, until the last note has died away.
Waveform Perform(const std::vector<Track>& tracks);

}  // namespace bake::sound
