/*
 * Builds a sound effect from layers, each either computed sample by sample or played as a phrase
 * by the band. Render fits a layer to the throat, makes its repeats with varied tuning, timing and
 * strength, brings each part to one level and mixes it in; the mix is then looped or trimmed, and
 * levelled again. One random stream, seeded with the take, serves every draw in turn, so adding or
 * moving a draw changes the ones after it.
 */
#include "bake/sound/effect.h"

#include "bake/sound/band.h"
#include "bake/sound/notation.h"
#include "engine/core/random.h"

namespace bake::sound {
namespace {

using engine::kPi;
using engine::RandomStream;

constexpr float kLevelWindowSeconds = 0.1f;
constexpr float kAttackSeconds = 0.002f;
constexpr float kStruckDecay = 5;
constexpr float kTakeSpread = 0.09f;
constexpr float kPhraseForce = 0.75f;
constexpr float kHighestOvertone = 7000;
/// Each band is this much weaker than the one before.
constexpr float kBandFalloff = 0.62f;

// Reads a curve at a progress of 0 to 1; the curve needs at least one value. With three values,
// 0.75 lands at place 1.5, halfway between the second and the third. At 1 the next index is held
// to the last, and a single value stays constant.
float ValueAt(const Curve& curve, float progress) {
  const float place = progress * static_cast<float>(curve.size() - 1);
  const auto before = static_cast<size_t>(place);
  return glm::mix(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - static_cast<float>(before));
}

/// A band-pass filter that stays stable while its frequency sweeps.
class Resonator {
 public:
  // Carries its two states from sample to sample, so each band needs a resonator of its own, fed
  // in order. Dividing by the sharpness, which must not be 0, keeps the gain at the centre
  // frequency at 1 however narrow the band.
  float Filter(float input, float hertz, float sharpness) {
    // The tangent grows without bound towards half the sample rate, so the frequency is held below
    // that.
    const float g = std::tan(kPi * std::min(hertz / kSampleRate, 0.45f));
    const float band = (_band + g * (input - _low)) / (1 + g * (g + 1 / sharpness));
    _low += 2 * g * band;
    _band = 2 * band - _band;
    return band / sharpness;
  }

 private:
  float _band = 0;
  float _low = 0;
};

// Keeps references to the layer and the random stream, which must outlive it.
class Oscillator {
 public:
  Oscillator(const Layer& layer, RandomStream& random) : _layer(layer), _random(random) {}

  float Next(float hertz) {
    // Drawn for every sample, even for a tone, which does not use it. Drawing it only where needed
    // would shift all later random numbers.
    const float noise = _random.Range(-1.0f, 1.0f);
    if (_layer.source == Layer::Source::Noise) return noise;

    // Adding up the phase, rather than multiplying time by pitch, lets the pitch glide without
    // jumps in the wave.
    _phase += hertz * _pulseSpeed / kSampleRate;
    if (_phase >= 1) BeginPulse();
    const float angle = 2 * kPi * _phase;
    if (_layer.source == Layer::Source::Tone) return std::sin(angle);

    float pulse = 0;
    // At 440 Hz this adds 15 overtones, up to 6600 Hz, since the 16th would lie at 7040. Higher
    // pitches get fewer.
    for (float overtone = 1; overtone * hertz < kHighestOvertone; ++overtone)
      pulse += std::sin(angle * overtone) / overtone;
    // Air rushes most while the cords are open.
    return pulse * _pulseStrength + noise * _layer.breath * (2 - _phase);
  }

 private:
  void BeginPulse() {
    // Keeps the overshoot instead of starting from 0, which would flatten the pitch a little at
    // each pulse.
    _phase -= 1;
    _isOddPulse = !_isOddPulse;
    _pulseSpeed = 1 + _layer.rough * _random.Range(-0.15f, 0.15f);
    // Weakens every other pulse, which puts a tone at half the pitch under the voice. With rough
    // at 0.5 the odd pulses have a strength of 0.5 to 0.8, the even ones 1.
    _pulseStrength = 1 - _layer.rough * (_isOddPulse ? _random.Range(0.4f, 1.0f) : 0);
  }

  const Layer& _layer;
  RandomStream& _random;
  float _phase = 0;
  float _pulseSpeed = 1;
  float _pulseStrength = 1;
  bool _isOddPulse = false;
};

Waveform Synthesise(const Layer& layer, float tuning, RandomStream& random) {
  Waveform wave(FramesIn(layer.length));
  Oscillator oscillator(layer, random);
  std::vector<Resonator> resonators(layer.bands.size());
  for (size_t i = 0; i < wave.size(); ++i) {
    const float seconds = static_cast<float>(i) / kSampleRate;
    const float progress = seconds / layer.length;
    // A depth of 0.02 swings 440 Hz between 431.2 and 448.8.
    const float wobble = 1 + layer.vibrato.y * std::sin(2 * kPi * layer.vibrato.x * seconds);
    const float source = oscillator.Next(ValueAt(layer.pitch, progress) * tuning * wobble);

    float sample = layer.bands.empty() ? source : 0;
    float weight = 1;
    // The weights run 1, -0.62, 0.38. The signs alternate because neighbouring band-passes are in
    // opposite phase between their centres, and would cancel there if simply added.
    for (size_t band = 0; band < resonators.size(); ++band, weight *= -kBandFalloff) {
      sample +=
          weight * resonators[band].Filter(source, ValueAt(layer.bands[band], progress) * tuning, layer.sharpness);
    }

    // A struck layer falls to exp(-5), under 1% of its strength, by its end.
    const float shape = layer.volume.empty() ? std::exp(-kStruckDecay * progress) : ValueAt(layer.volume, progress);
    // Ramps over 2 ms at both ends, as a sudden start or stop would click.
    wave[i] =
        engine::Vec2(sample * shape * engine::Clamp01(std::min(seconds, layer.length - seconds) / kAttackSeconds));
  }
  return wave;
}

// Uses only the layer's instrument, notes and step; its length, pitch and bands have no effect
// here. With a step of 0.08 s, a note at step 3 starts at 0.24 s.
Waveform PlayPhrase(const Layer& layer, int transpose) {
  Track track{layer.instrument};
  for (const Note& note : NotesOf(StepsOf(layer.notes, 0))) {
    track.strikes.push_back(
        {note.key + transpose, double{layer.step} * note.firstStep, double{layer.step} * note.steps, kPhraseForce});
  }
  return Perform({track});
}

// Works on its own copy, so the authored layer can serve the next throat unchanged. A throat
// length of 1.5 moves a layer from 0.2 to 0.3 s and stretches it alike, keeping the layers in
// proportion. A phrase's step is not stretched.
Layer SungBy(const Throat& throat, Layer layer) {
  for (float& hertz : layer.pitch) hertz *= throat.pitch;
  for (Curve& band : layer.bands) {
    for (float& hertz : band) hertz *= throat.bands;
  }
  for (float* seconds : {&layer.at, &layer.length, &layer.every}) *seconds *= throat.length;
  layer.rough = engine::Clamp01(layer.rough + throat.rough);
  layer.breath += throat.breath;
  return layer;
}

}  // namespace

void Layer::Declare(engine::Fields& fields) {
  fields("at", at);
  fields("gain", gain);
  fields("repeat", repeat);
  fields("every", every);
  fields("scatter", scatter);
  fields("fade", fade);
  fields("instrument", instrument);
  fields("notes", notes);
  fields("step", step);
  fields("source", source);
  fields("length", length);
  fields("pitch", pitch);
  fields("volume", volume);
  fields("bands", bands);
  fields("sharpness", sharpness);
  fields("breath", breath);
  fields("rough", rough);
  fields("vibrato", vibrato);
}

void Effect::Declare(engine::Fields& fields) {
  fields.Required("layers", layers);
  fields("level", level);
  fields("loop", loop);
  fields("takes", takes);
}

void Throat::Declare(engine::Fields& fields) {
  fields("pitch", pitch);
  fields("bands", bands);
  fields("length", length);
  fields("rough", rough);
  fields("breath", breath);
}

Waveform Render(const Effect& effect, const Throat& throat, int take) {
  RandomStream random(take);
  // Take 0 keeps the authored tuning; the others lie up to 9% above or below it.
  const float takeTuning = take == 0 ? 1 : 1 + random.Range(-kTakeSpread, kTakeSpread);
  Waveform mix;
  for (const Layer& authored : effect.layers) {
    const Layer layer = SungBy(throat, authored);
    for (int i = 0; i < layer.repeat; ++i) {
      const auto scattered = [&](float spread) { return layer.scatter * random.Range(0.0f, spread); };
      // Centred on the take's tuning: a scatter of 0.4 gives 0.9 plus 0 to 0.2, so 0.9 to 1.1.
      const float tuning = takeTuning * (1 - layer.scatter / 4 + scattered(0.5f));
      // A phrase ignores the tuning and goes up two semitones with each take instead.
      Waveform part = layer.instrument.empty() ? Synthesise(layer, tuning, random) : PlayPhrase(layer, 2 * take);
      Normalise(part, effect.level,
                kLevelWindowSeconds);  // So that a layer's gain means the same whatever it is made of.

      // Four repeats with a fade of 0.1 get 1, 0.7, 0.4 and 0.1. The lower bound of 1 avoids 0 / 0
      // for a single repeat.
      const float fading =
          glm::mix(1.0f, layer.fade, static_cast<float>(i) / static_cast<float>(std::max(layer.repeat - 1, 1)));
      // The first repeat is on time. Later ones come late by at most 0.9 of the interval when
      // scatter is at most 1, so they cannot overtake each other: at 0.1 s apart, the third starts
      // between 0.2 and 0.29 s.
      const float start = layer.at + layer.every * (static_cast<float>(i) + (i == 0 ? 0 : scattered(0.9f)));
      MixInto(mix, part, FramesIn(start), layer.gain * fading * (1 - scattered(0.7f)));
    }
  }
  effect.loop > 0 ? WrapInto(mix, FramesIn(effect.loop)) : TrimTail(mix);
  // Overlapping parts and the wrapped tail have changed the level, so it is set once more at the
  // end.
  Normalise(mix, effect.level, kLevelWindowSeconds);
  return mix;
}

}  // namespace bake::sound
