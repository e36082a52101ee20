#pragma once

#include <string_view>
#include <vector>

/// Music as text. A line is steps of equal length, between which "|" may mark the bars. A step is "." for a rest, "-"
/// to hold the step before, or pitches joined by "+"; a "!" after it accents it. A pitch is a note (C4, F#5, Bb3), or a
/// tone of the chord that sounds: 1 3 5 7, the same an octave up as 8 10 12, "c" for the whole chord and "b" for its
/// bass.
namespace bake::sound {

struct Note {
  int key;  ///< 60 is middle C.
  int firstStep;
  int steps;
  bool accented;
};

struct Chord {
  /// "C", "Am7", "G/B", "Fmaj7", "Dsus4", "Bdim", "C6".
  static Chord Parse(std::string_view symbol);

  int root = 0;  ///< Semitones above C, as is the bass.
  int bass = 0;
  int third = 4;
  int fifth = 7;
  int seventh = 12;
};

/// The words of a line, without its bar lines. Refuses a bar that is not `stepsPerBar` long, unless that is 0.
std::vector<std::string_view> StepsOf(std::string_view line, int stepsPerBar);

/// `chords` has one for each step, or none if no step needs one. Their roots lie in the octave from `lowestKey` up.
std::vector<Note> NotesOf(const std::vector<std::string_view>& steps, const std::vector<Chord>& chords = {},
                          int lowestKey = 48);

}  // namespace bake::sound
