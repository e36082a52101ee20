/*
 * Turns the text form of music into notes and chords. StepsOf cuts a line into words, which are
 * views into the caller's text and valid only as long as that text; NotesOf turns the words into
 * keys with a start and a length in steps. A pitch is read as a named note or as a tone of the
 * chord at its step, and note names and chord symbols share one reader for letter and accidental.
 * Text that does not parse is refused.
 */
#include "bake/sound/notation.h"

#include "bake/pipeline/refusal.h"
#include "engine/core/strings.h"

namespace bake::sound {
namespace {

constexpr int kOctave = 12;

/// Takes the letter and its accidental off the front of `text`.
int TakePitchClass(std::string_view& text) {
  // A letter's place in the string is its semitone above C: D is at 2, F at 5, B at 11. The spaces
  // stand for the black keys, so they matter.
  constexpr std::string_view kScale = "C D EF G A B";
  const size_t letter = text.empty() ? kScale.npos : kScale.find(text[0]);
  if (letter == kScale.npos) Refuse("{0} is no note", text);
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  text.remove_prefix(std::abs(accidental));
  // Not folded into 0 to 11: Cb gives -1, so that Cb4 becomes key 59, just below C4.
  return static_cast<int>(letter) + accidental;
}

std::vector<int> ChordTones(std::string_view tone, const Chord& chord, int lowestKey) {
  const auto nearest = [&](int pitchClass) {
    // The lowest key of this pitch class at or above `lowestKey`. The remainder of a negative
    // number is negative in C++, hence the second step: for 7 and 48, -41 leaves -5, then 7, so
    // key 55.
    return lowestKey + ((pitchClass - lowestKey) % kOctave + kOctave) % kOctave;
  };
  if (tone == "b") return {nearest(chord.bass)};
  if (tone == "c") {
    // Folded into one octave, so that the voices move as little as they can from chord to chord.
    std::vector<int> keys{nearest(chord.root), nearest(chord.root + chord.third), nearest(chord.root + chord.fifth)};
    // A seventh of 12 means that the chord has none; folded, it would only double the root.
    if (chord.seventh != kOctave) keys.push_back(nearest(chord.root + chord.seventh));
    return keys;
  }
  // Unlike "c", these count upwards from the folded root and may leave the octave: over Am with 48
  // as the lowest key, the root is 57 and "10" is 57 + 15 = 72.
  const std::pair<std::string_view, int> intervals[] = {{"1", 0},
                                                        {"3", chord.third},
                                                        {"5", chord.fifth},
                                                        {"7", chord.seventh},
                                                        {"8", kOctave},
                                                        {"10", kOctave + chord.third},
                                                        {"12", kOctave + chord.fifth}};
  for (const auto& [name, interval] : intervals) {
    if (name == tone) return {nearest(chord.root) + interval};
  }
  Refuse("{0} is no tone of a chord", tone);
}

int KeyOf(std::string_view note) {
  // Also shortens `note` to what follows the accidental, which must be the octave. C4 gives (4 +
  // 1) * 12 + 0 = 60.
  const int pitchClass = TakePitchClass(note);
  const std::optional<int> octave = engine::ParseInt(note);
  if (!octave) Refuse("{0} is no octave", note);
  return (*octave + 1) * kOctave + pitchClass;
}

}  // namespace

Chord Chord::Parse(std::string_view symbol) {
  // The sixth chords keep their sixth in the place of the seventh, so "7" and "c" play it.
  const std::pair<std::string_view, Chord> kinds[] = {
      {"", {}},
      {"m", {.third = 3}},
      {"6", {.seventh = 9}},
      {"m6", {.third = 3, .seventh = 9}},
      {"7", {.seventh = 10}},
      {"m7", {.third = 3, .seventh = 10}},
      {"maj7", {.seventh = 11}},
      {"sus4", {.third = 5}},
      {"dim", {.third = 3, .fifth = 6}},
  };
  std::vector<std::string_view> halves = engine::Split(symbol, '/');
  // Leaves only the kind in the first half, for the search below. "Am7/G" gives root 9, kind "m7"
  // and bass 7.
  const int root = TakePitchClass(halves[0]);
  for (auto [name, chord] : kinds) {
    if (name != halves[0]) continue;
    chord.root = root;
    chord.bass = halves.size() > 1 ? TakePitchClass(halves[1]) : root;
    return chord;
  }
  Refuse("{0} is no chord", symbol);
}

std::vector<std::string_view> StepsOf(std::string_view line, int stepsPerBar) {
  std::vector<std::string_view> steps;
  for (const std::string_view bar : engine::Split(line, '|')) {
    std::vector<std::string_view> words = engine::Split(bar, ' ');
    // Runs of spaces, and those beside a bar line, leave empty words that must not count as steps.
    std::erase(words, "");
    if (stepsPerBar != 0 && std::ssize(words) != stepsPerBar)
      Refuse("the bar{0} is not {1} steps long", bar, stepsPerBar);
    steps.insert(steps.end(), words.begin(), words.end());
  }
  return steps;
}

std::vector<Note> NotesOf(const std::vector<std::string_view>& steps, const std::vector<Chord>& chords, int lowestKey) {
  std::vector<Note> notes;
  for (int at = 0; at < std::ssize(steps); ++at) {
    std::string_view step = steps[at];
    // A hold is counted by the note before it, in the loop below. One that follows a rest or opens
    // the line makes no sound.
    if (step == "." || step == "-") continue;
    // Taken off before the split, so the accent goes to all pitches of the step.
    const bool accented = step.ends_with('!');
    step.remove_suffix(accented ? 1 : 0);
    // "C4 - - ." makes one note of 3 steps.
    int length = 1;
    while (at + length < std::ssize(steps) && steps[at + length] == "-") ++length;

    for (const std::string_view pitch : engine::Split(step, '+')) {
      // Digits sort before "A" and small letters after "H", so notes and chord tones can share a
      // line. If chords are given, there must be one for each step.
      const bool isNote = chords.empty() || (pitch >= "A" && pitch < "H");
      for (const int key : isNote ? std::vector{KeyOf(pitch)} : ChordTones(pitch, chords[at], lowestKey)) {
        notes.push_back({key, at, length, accented});
      }
    }
  }
  return notes;
}

}  // namespace bake::sound
