/*
 * Plays tracks of timed strikes through FluidSynth, faster or slower than real time, into one
 * waveform. Each strike becomes a start event and an end event; the events of all tracks are
 * sorted together, and the synthesiser renders up to an event's frame before that event is sent.
 * The waveform's own length is the clock, so time can only move forward. A track's index is its
 * MIDI channel, which has to be seated before its events arrive.
 */
#include "bake/sound/band.h"

#include <fluidsynth.h>

#include <mutex>

#include "bake/pipeline/refusal.h"

namespace bake::sound {
namespace {

struct Instrument {
  std::string_view name;
  int program;
  int bank = 0;
};

// Sound fonts keep percussion in this bank: the program picks the kit, and the key picks the drum.
constexpr int kDrumBank = 128;
// clang-format off
constexpr Instrument kInstruments[] = {
    {"Piano", 0},      {"ElectricPiano", 4}, {"Celesta", 8},    {"Glockenspiel", 9}, {"MusicBox", 10},
    {"Vibraphone", 11}, {"Marimba", 12},     {"Xylophone", 13}, {"Bells", 14},       {"Accordion", 21},
    {"Harmonica", 22}, {"Guitar", 24},       {"SteelGuitar", 25}, {"JazzGuitar", 26}, {"Bass", 32},
    {"ElectricBass", 33}, {"Cello", 42},     {"Pizzicato", 45}, {"Harp", 46},        {"Strings", 49},
    {"Trumpet", 56},   {"Tuba", 58},         {"Horn", 60},      {"Brass", 61},       {"Oboe", 68},
    {"Bassoon", 70},   {"Clarinet", 71},     {"Flute", 73},     {"Recorder", 74},    {"Whistle", 78},
    {"Ocarina", 79},   {"Banjo", 105},       {"Kalimba", 108},  {"SteelDrum", 114},  {"Woodblock", 115},
    {"Drums", 0, kDrumBank}, {"Brushes", 40, kDrumBank}};
// clang-format on

constexpr double kRingSeconds = 2.5;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kReverbAmount = 50;
constexpr int kFullControl = 127;

struct Event {
  // Compares the fields in the order they are declared, so moving one changes how events sort. If
  // key 60 ends and starts again at the same frame, velocity 0 goes before velocity 95; the other
  // way round, the end would release the new note.
  auto operator<=>(const Event&) const = default;

  size_t frame;
  int velocity;  ///< 0 ends the note, and sorts before a start at the same moment.
  int channel;
  int key;
};

class Synthesiser {
 public:
  Synthesiser() {
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", kSampleRate);
    // Loads samples only for the presets that a channel selects, not for the whole font.
    fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
    // Perform gives each track its own channel, so this bounds an arrangement to 32 tracks.
    fluid_settings_setint(_settings.get(), "synth.midi-channels", 32);
    fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.45);
    fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.5);
    _synth.reset(new_fluid_synth(_settings.get()));
    _font = fluid_synth_sfload(_synth.get(), kSoundFont, /*reset_presets=*/0);
    if (_font == FLUID_FAILED) Refuse("Cannot load the sound font {0}", kSoundFont);
  }

  void Seat(int channel, const Track& track) {
    const auto* instrument = std::ranges::find(kInstruments, track.instrument, &Instrument::name);
    if (instrument == std::end(kInstruments)) Refuse("there is no instrument {0}", track.instrument);
    fluid_synth_program_select(_synth.get(), channel, _font, instrument->bank, instrument->program);
    // Maps -1 to 1 onto the controller's 0 to 127: a pan of 0.35 gives 1.35 / 2 * 127 = 85.7, so
    // 86.
    fluid_synth_cc(_synth.get(), channel, kPanControl, engine::RoundToInt((track.pan + 1) / 2 * kFullControl));
    fluid_synth_cc(_synth.get(), channel, kReverbControl, kReverbAmount);
  }

  // MIDI reads a start with velocity 0 as a release, so one call serves both kinds of event.
  void Play(const Event& event) { fluid_synth_noteon(_synth.get(), event.channel, event.key, event.velocity); }

  // Events that share a frame come here one after another; after the first, nothing is left to
  // render and the call returns at once.
  void RenderUpTo(size_t frame, Waveform& wave) {
    const size_t done = wave.size();
    if (frame <= done) return;
    wave.resize(frame);
    // Left goes to every even float and right to every odd one, which needs a frame to be exactly
    // x followed by y.
    fluid_synth_write_float(_synth.get(), static_cast<int>(frame - done), &wave[done].x, 0, 2, &wave[done].x, 1, 2);
  }

 private:
  // Declared before the synthesiser, and so destroyed after it, as the synthesiser uses the
  // settings while it lives.
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings{new_fluid_settings(), delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth{nullptr, delete_fluid_synth};
  int _font = 0;
};

Synthesiser NewSynthesiser() {
  static std::mutex firstUse;  // The library sets up its shared tables without a lock.
  const std::scoped_lock lock(firstUse);
  // The result is built before the lock is released, so the whole constructor runs under it.
  // Rendering later does not.
  return {};
}

}  // namespace

Waveform Perform(const std::vector<Track>& tracks) {
  Synthesiser synthesiser = NewSynthesiser();
  std::vector<Event> events;
  for (int channel = 0; channel < std::ssize(tracks); ++channel) {
    synthesiser.Seat(channel, tracks[channel]);
    for (const auto& [key, start, length, force] : tracks[channel].strikes) {
      // A velocity of at least 1 keeps a very soft strike from turning into an end event. A force
      // of 0.75 gives 95.
      events.push_back(
          {FramesIn(start), std::clamp(engine::RoundToInt(force * kFullControl), 1, kFullControl), channel, key});
      events.push_back({FramesIn(start + length), 0, channel, key});
    }
  }
  // Tracks were appended one after another, each from its own beginning, while rendering cannot go
  // back.
  std::ranges::sort(events);

  Waveform wave;
  for (const Event& event : events) {
    synthesiser.RenderUpTo(event.frame, wave);
    synthesiser.Play(event);
  }
  // Lets the last notes and the reverb ring on after the final event.
  synthesiser.RenderUpTo(wave.size() + FramesIn(kRingSeconds), wave);
  return wave;
}

}  // namespace bake::sound
