/*
 * Arranges a tune into tracks of timed strikes, has the band perform them, then closes the loop or
 * trims the end, and sets the level. Arranger does all its work in its constructor, verse by
 * verse: lead, echo, then backing, each placed from the step where the verse starts. Positions
 * stay in whole steps until a note is added, and only then become seconds. Small random shifts
 * come from one stream with a fixed seed, so the order in which parts are added affects them.
 */
#include "bake/sound/tune.h"

#include "bake/pipeline/refusal.h"
#include "bake/sound/band.h"
#include "bake/sound/notation.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace bake::sound {
namespace {

constexpr double kShortestTuneSeconds = 40;
constexpr float kLevelDecibels = -17;
constexpr float kLevelWindowSeconds = 3;
constexpr float kLeadForce = 0.68f;
constexpr float kEchoForce = 0.42f;
constexpr float kEchoPan = 0.35f;
constexpr float kAccent = 1.25f;

// What keeps it from sounding like a machine.
constexpr double kLegato = 0.94;
constexpr float kLooseSeconds = 0.008f;
constexpr float kLooseForce = 0.07f;
constexpr float kOffBeatForce = 0.88f;

std::vector<Chord> ChordsByStep(std::string_view line, int stepsPerBar) {
  std::vector<Chord> chords;
  for (const std::string_view bar : engine::Split(line, '|')) {
    const std::vector<std::string_view> symbols = StepsOf(bar, 0);
    if (symbols.empty()) Refuse("a bar of {0} has no chord", line);
    // Shares the bar by whole-number division: with 8 steps, two chords get 4 each, and three get
    // 3, 3 and 2.
    for (int step = 0; step < stepsPerBar; ++step)
      chords.push_back(Chord::Parse(symbols[step * symbols.size() / stepsPerBar]));
  }
  return chords;
}

class Arranger {
 public:
  // A step is half a beat, so a bar has an even number of them and begins on an even step, which
  // swing leaves in place.
  explicit Arranger(const Tune& tune) : _tune(tune), _stepsPerBar(2 * tune.beats) {
    for (int verse = 0; verse < std::ssize(tune.form); ++verse) AddVerse(verse);
  }

  const std::vector<Track>& Tracks() const { return _tracks; }
  // After the last verse, the start of the next one is the length of the whole tune.
  double Seconds() const { return TimeOf(_verseStart); }

 private:
  void AddVerse(int index) {
    const Tune::Verse& verse = _tune.form[index];
    const auto section = _tune.sections.find(verse.section);
    if (section == _tune.sections.end()) Refuse("form: there is no section {0}", verse.section);
    const std::vector<Chord> chords = ChordsByStep(section->second.chords, _stepsPerBar);

    std::vector<std::string_view> melody;
    for (const std::string& line : section->second.melody) {
      std::ranges::copy(StepsOf(line, _stepsPerBar), std::back_inserter(melody));
    }
    // The verse advances by the number of chords, so a longer melody would run into the next
    // verse.
    if (melody.size() != chords.size()) Refuse("the melody and the chords of {0} differ in length", verse.section);
    // The transposition moves the lead alone; the echo and the backing stay in the written key.
    Add(verse.lead, 0, NotesOf(melody), kLeadForce, verse.transpose);
    if (!verse.echo.empty()) Add(verse.echo, kEchoPan, NotesOf(melody), kEchoForce, 0);

    for (const Tune::Part& part : _tune.backing) {
      if (index < part.from) continue;
      const std::vector<std::string_view> pattern = StepsOf(part.pattern, _stepsPerBar);
      std::vector<std::string_view> steps;
      // The pattern is laid out over the whole section before it is read, so a "-" at its start
      // holds the last note of the round before.
      for (size_t step = 0; step < chords.size(); ++step) steps.push_back(pattern[step % pattern.size()]);
      // Reads the lowest note as a line of one step: "C3" gives key 48.
      Add(part.instrument, part.pan, NotesOf(steps, chords, NotesOf({part.lowest}).at(0).key), part.force, 0);
    }
    _verseStart += static_cast<int>(chords.size());
  }

  void Add(const std::string& instrument, float pan, const std::vector<Note>& notes, float force, int transpose) {
    auto track = std::ranges::find_if(
        _tracks, [&](const Track& known) { return known.instrument == instrument && known.pan == pan; });
    // Each pair of instrument and pan has one track for the whole tune, and so takes one channel
    // however many verses use it. Inserting may move the tracks, so the iterator is taken anew.
    if (track == _tracks.end()) track = _tracks.insert(track, {instrument, pan});
    for (const Note& note : notes) {
      const int step = _verseStart + note.firstStep;
      // An accent replaces the off-beat's weakening instead of adding to it. An unaccented
      // off-beat of the lead gets 0.68 * (0.88 ± 0.07), so 0.55 to 0.65.
      const float stress = (note.accented   ? kAccent
                            : step % 2 == 1 ? kOffBeatForce
                                            : 1) +
                           _hand.Range(-kLooseForce, kLooseForce);
      // The length gives up as much time as the start may be late, so a note ends within 94% of
      // its span and is released before the same key sounds on the next step. At tempo 100 a step
      // of 0.3 s sounds for 0.274 s.
      track->strikes.push_back({note.key + transpose, TimeOf(step) + _hand.Range(0.0f, kLooseSeconds),
                                (TimeOf(step + note.steps) - TimeOf(step)) * kLegato - kLooseSeconds, force * stress});
    }
  }

  // Half a beat lasts 30 / tempo seconds. At tempo 100 with a swing of 0.2, step 3 moves from 0.9
  // to 0.96 s, while even steps keep their time.
  double TimeOf(int step) const { return (step + (step % 2 == 1 ? double{_tune.swing} : 0.0)) * 30 / _tune.tempo; }

  const Tune& _tune;
  const int _stepsPerBar;
  int _verseStart = 0;
  std::vector<Track> _tracks;
  engine::RandomStream _hand{1};
};

}  // namespace

void Tune::Section::Declare(engine::Fields& fields) {
  fields.Required("chords", chords);
  fields.Required("melody", melody);
}

void Tune::Part::Declare(engine::Fields& fields) {
  fields.Required("instrument", instrument);
  fields.Required("pattern", pattern);
  fields("lowest", lowest);
  fields("force", force);
  fields("pan", pan);
  fields("from", from);
}

void Tune::Verse::Declare(engine::Fields& fields) {
  fields.Required("section", section);
  fields.Required("lead", lead);
  fields("echo", echo);
  fields("transpose", transpose);
}

void Tune::Declare(engine::Fields& fields) {
  fields.Required("tempo", tempo);
  fields("beats", beats);
  fields("swing", swing);
  fields("loops", loops);
  fields.Required("sections", sections);
  fields.Required("backing", backing);
  fields.Required("form", form);
}

Waveform Render(const Tune& tune) {
  const Arranger arrangement(tune);
  if (arrangement.Seconds() < kShortestTuneSeconds)
    Refuse("it lasts only {0:f0} s, and would tire", arrangement.Seconds());
  Waveform wave = Perform(arrangement.Tracks());
  // A looping tune is cut at its exact musical length, and what rings beyond that is added to its
  // beginning. This comes before levelling, as the overlap can raise the level.
  tune.loops ? WrapInto(wave, FramesIn(arrangement.Seconds())) : TrimTail(wave);
  Normalise(wave, kLevelDecibels, kLevelWindowSeconds);
  return wave;
}

}  // namespace bake::sound
