#pragma once

#include <string>
#include <vector>

#include "bake/sound/waveform.h"
#include "engine/core/fields.h"

namespace bake::sound {

/// Values at even steps of a layer's length, with straight lines between them.
using Curve = std::vector<float>;

/// One ingredient of an effect: a phrase on an instrument, or a synthesised tone or noise.
struct Layer {
  enum class Source {
    Noise,
    Tone,    ///< A sine wave.
    Throat,  ///< Pulses, rich in overtones, as vocal cords and reeds make them.
  };

  void Declare(engine::Fields& fields);

  float at = 0;  ///< Seconds, as are all lengths.
  float gain = 1;
  int repeat = 1;
  float every = 0.1f;
  float scatter = 0;  ///< 0 to 1: how unevenly the repeats come, in time, pitch and strength.
  float fade = 1;     ///< The strength of the last repeat.

  std::string instrument;
  std::string notes;
  float step = 0.08f;

  Source source = Source::Noise;
  float length = 0.1f;
  Curve pitch{440};  ///< Hertz, as are the bands.
  Curve volume;      ///< Without one it is struck, and dies away.
  /// Resonances that shape the source: a mouth's formants, a material's ring.
  std::vector<Curve> bands;
  float sharpness = 1;   ///< Of the bands.
  float breath = 0;      ///< Noise among the pulses.
  float rough = 0;       ///< Unevenness from one pulse to the next, which makes a growl.
  engine::Vec2 vibrato;  ///< Hertz, and depth as a part of the pitch.
};

struct Effect {
  void Declare(engine::Fields& fields);

  std::vector<Layer> layers;
  float level = -19;  ///< Decibels, of its loudest tenth of a second.
  float loop = 0;     ///< Seconds; if given, it repeats without a seam.
  int takes = 0;      ///< If given, so many slightly different ones are made, and numbered.
};

/// What tells one throat from another, as factors on a call.
struct Throat {
  void Declare(engine::Fields& fields);

  float pitch = 1;
  float bands = 1;
  float length = 1;
  float rough = 0;  ///< Added, as is the breath.
  float breath = 0;
};

Waveform Render(const Effect& effect, const Throat& throat, int take);

}  // namespace bake::sound
